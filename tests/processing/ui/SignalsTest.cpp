/*
 * Checks how recorded signals are drawn, by reading curve points and axis ranges back from the
 * plots. twoCycles supplies a signal whose times and values differ from block to block, so that a
 * mix-up shows. The raw plot is tested alone in its display modes and with incomplete data, the
 * processed plot for its decay curve. The dialog tests then check that one choice reaches the
 * three raw plots and that a notice replaces a curve that can't be drawn.
 */
#include "processing/data/PSignal.h"
#include "processing/ui/dialogs/PProcessedSignalPlotWidget.h"
#include "processing/ui/dialogs/PSignalPlotWidget.h"
#include "processing/ui/dialogs/PSignalsDialog.h"
#include "support/Gui.h"
#include "support/Operator.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>
#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_scale_div.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace {

using Samples = PSignal::Samples;

Samples samples(std::initializer_list<float> values)
{
    Samples result;
    for (float value : values)
        result << qMakePair(value, false); // drawn whether enabled or not
    return result;
}

/// Two pulses of opposite polarity, each followed by its pause, at 50 samples a second (20 ms a sample).
PSignal twoCycles(quint8 rate = 50)
{
    PSignal signal;
    signal.setSampleRate(rate);
    // With three samples of 20 ms the first pulse covers 1000 to 1060 and the second 1300 to 1360.
    // The pauses, with two samples each, cover 1100 to 1140 and 1400 to 1440, which makes 1440 the
    // end of the time axis.
    signal.setPulseSamplesBeginningsTimeStamps({1000, 1300});
    signal.setPulseSamplesEnabled({samples({1, 2, 3}), samples({-1, -2, -3})});
    signal.setPauseSamplesBeginningsTimeStamps({1100, 1400});
    signal.setPauseSamplesEnabled({samples({0.5f, 0.25f}), samples({-0.5f, -0.25f})});
    return signal;
}

// Turns a curve into pairs of time and (lowest, highest) value, which the matchers can compare and
// print.
std::vector<std::pair<double, std::pair<double, double>>> series(const QwtPlotIntervalCurve* curve)
{
    std::vector<std::pair<double, std::pair<double, double>>> points;
    for (size_t i = 0; i < curve->dataSize(); ++i) {
        const QwtIntervalSample sample = curve->sample(int(i));
        points.push_back({sample.value, {sample.interval.minValue(), sample.interval.maxValue()}});
    }
    return points;
}

std::pair<double, double> range(const QwtPlot* plot, int axis)
{
    const QwtInterval interval = plot->axisScaleDiv(axis).interval();
    return {interval.minValue(), interval.maxValue()};
}

TEST(SignalPlot, DrawsEverySampleAsAStepOnTheRecordedTimeAxis)
{
    const PSignalPlotWidget widget(twoCycles());
    ASSERT_EQ(widget.pulseCurves().size(), 2);
    ASSERT_EQ(widget.pauseCurves().size(), 2);
    using P = std::pair<double, std::pair<double, double>>;
    // Each sample gives two points, at its start and its end, spanning from zero to its value. One
    // flat point at either side closes the shape, so 3 samples make 2 * 3 + 2 = 8 points.
    EXPECT_THAT(series(widget.pulseCurves().at(0)),
                ElementsAre(P{1000, {0, 0}}, P{1000, {0, 1}}, P{1020, {0, 1}}, P{1020, {0, 2}},
                            P{1040, {0, 2}}, P{1040, {0, 3}}, P{1060, {0, 3}}, P{1060, {0, 0}}));
    // For negative samples the interval runs from the value up to zero, as the lower bound comes
    // first.
    EXPECT_THAT(series(widget.pauseCurves().at(1)),
                ElementsAre(P{1400, {0, 0}}, P{1400, {-0.5, 0}}, P{1420, {-0.5, 0}}, P{1420, {-0.25, 0}},
                            P{1440, {-0.25, 0}}, P{1440, {0, 0}}));
    EXPECT_EQ(widget.pulseCurves().at(0)->brush().color(), QColor(Qt::blue));
    EXPECT_EQ(widget.pauseCurves().at(0)->brush().style(), Qt::DiagCrossPattern);
    EXPECT_THAT(range(widget.plot(), QwtPlot::xBottom), Pair(1000, 1440))
        << "from the first pulse, not from 0";
    EXPECT_EQ(widget.plot()->axisTitle(QwtPlot::xBottom).text(), "Time [msec]");
}

TEST(SignalPlot, SixtySamplesASecondAreSixteenAndTwoThirdsMillisecondsWide)
{
    const PSignalPlotWidget widget(twoCycles(60));
    // Index 2 is the end of the first sample, after the closing point and the sample's start. At
    // 60 samples a second it lies at 1000 + 16.667; rounding the width to whole milliseconds would
    // fail here.
    const QwtIntervalSample second = widget.pulseCurves().at(0)->sample(2);
    EXPECT_FLOAT_EQ(float(second.value), 1000 + 1000.0f / 60);
}

TEST(SignalPlot, EachModeFitsTheValueAxisToTheSamplesItShows)
{
    PSignalPlotWidget widget(twoCycles());
    EXPECT_THAT(range(widget.plot(), QwtPlot::yLeft), Pair(-3, 3));
    widget.showPauseSamples();
    EXPECT_THAT(range(widget.plot(), QwtPlot::yLeft), Pair(-0.5, 0.5));
    EXPECT_FALSE(widget.pulseCurves().at(0)->isVisible());
    EXPECT_TRUE(widget.pauseCurves().at(1)->isVisible());
    widget.showPulseSamples();
    EXPECT_TRUE(widget.pulseCurves().at(1)->isVisible());
    EXPECT_FALSE(widget.pauseCurves().at(0)->isVisible());
    EXPECT_THAT(range(widget.plot(), QwtPlot::xBottom), Pair(1000, 1440)) << "the time axis stays";
}

TEST(SignalPlot, PausesWithoutSamplesAreFlatAndGiveAUnitRangeWhenShownAlone)
{
    PSignal signal = twoCycles();
    // The two blocks keep their start times but hold nothing, so their curves still exist.
    signal.setPauseSamplesEnabled({Samples(), Samples()});
    PSignalPlotWidget widget(signal);
    EXPECT_THAT(range(widget.plot(), QwtPlot::xBottom), Pair(1000, 1400)) << "ends at the last pause's start";
    EXPECT_THAT(range(widget.plot(), QwtPlot::yLeft), Pair(-3, 3)) << "the pulses alone";
    widget.showPauseSamples();
    // No values are left to fit, so the axis falls back to 0 to 1 instead of collapsing to an
    // empty range.
    EXPECT_THAT(range(widget.plot(), QwtPlot::yLeft), Pair(0, 1));
}

TEST(SignalPlot, DrawsOnlyTheBlocksThatHaveBothSamplesAndAStartTime)
{
    PSignal signal = twoCycles();
    signal.setPulseSamplesEnabled({samples({1}), samples({2}), samples({3})}); // a third without a start
    signal.setPauseSamplesBeginningsTimeStamps({1100});                        // the second pause lacks one
    const PSignalPlotWidget widget(signal);
    EXPECT_EQ(widget.pulseCurves().size(), 2);
    EXPECT_EQ(widget.pauseCurves().size(), 1);
    // Taken from what is drawn: pulses 1 and 2 and pause samples 0.5 and 0.25. The third pulse, 3,
    // is left out, and zero is not forced into the range.
    EXPECT_THAT(range(widget.plot(), QwtPlot::yLeft), Pair(0.25, 2));
    // The end comes from the last drawn pause: 1100 + 2 * 20 = 1140.
    EXPECT_THAT(range(widget.plot(), QwtPlot::xBottom), Pair(1000, 1140));

    // A signal without blocks and one with a sample rate of 0, which gives no width for a sample,
    // are treated alike: no curves and unit axes.
    for (const PSignal& empty : {PSignal(), twoCycles(0)}) {
        const PSignalPlotWidget nothing(empty);
        EXPECT_TRUE(nothing.pulseCurves().isEmpty());
        EXPECT_TRUE(nothing.pauseCurves().isEmpty());
        EXPECT_THAT(range(nothing.plot(), QwtPlot::xBottom), Pair(0, 1));
        EXPECT_THAT(range(nothing.plot(), QwtPlot::yLeft), Pair(0, 1));
    }
}

TEST(ProcessedSignalPlot, StartsTheDecayCurveAtThePauseDelay)
{
    PSignal signal = twoCycles();
    signal.setPauseDelay(40);
    signal.setPulseSamplesBeginningsTimeStamps({1000, 1300, 1600});
    signal.setPulseSamplesEnabled({samples({1}), samples({-1}), samples({1})});
    signal.setPauseSamplesBeginningsTimeStamps({1100, 1400, 1700});
    signal.setPauseSamplesEnabled({samples({8, 4}), samples({-8, -4}), samples({8, 4})});
    // Has to come after the blocks are set, as the curve read below is computed from them.
    signal.reconstructPauseSamples();
    const QVector<float> curve = signal.reconstructedPauseSamples();
    ASSERT_EQ(curve.size(), 2);
    // The expected intervals below put zero first, which holds for positive values.
    ASSERT_GT(curve.at(0), 0);

    const PProcessedSignalPlotWidget widget(signal);
    const auto items = widget.plot()->itemList(QwtPlotItem::Rtti_PlotIntervalCurve);
    ASSERT_EQ(items.size(), 1);
    using P = std::pair<double, std::pair<double, double>>;
    // The curve starts at the pause delay of 40 and ends at 40 + 2 * 20 = 80. The axis still
    // begins at 0, so the delay stays visible as a gap.
    EXPECT_THAT(series(static_cast<const QwtPlotIntervalCurve*>(items.first())),
                ElementsAre(P{40, {0, 0}}, P{40, {0, curve.at(0)}}, P{60, {0, curve.at(0)}},
                            P{60, {0, curve.at(1)}}, P{80, {0, curve.at(1)}}, P{80, {0, 0}}));
    EXPECT_THAT(range(widget.plot(), QwtPlot::xBottom), Pair(0, 80));
    EXPECT_THAT(range(widget.plot(), QwtPlot::yLeft), Pair(0, std::max(curve.at(0), curve.at(1))));
    EXPECT_EQ(widget.plot()->axisTitle(QwtPlot::yLeft).text(), "Input voltage [mV]");
}

TEST(SignalsDialog, LimitsAllThreeRawPlotsAtOnce)
{
    PSignal current = twoCycles();
    // Values of 10 set the output current apart from the other two signals, so the range read
    // below proves which plot sits in which tab.
    current.setPulseSamplesEnabled({samples({10}), samples({-10})});
    PSignalsDialog dialog(twoCycles(), current, twoCycles());
    dialog.show();
    const QList<PSignalPlotWidget*> plots = dialog.findChildren<PSignalPlotWidget*>();
    ASSERT_EQ(plots.size(), 3);
    auto& inner = child<QTabWidget>(dialog, "m_innerTabWidget");
    EXPECT_EQ(inner.tabText(0), "Input voltage [mV]");
    EXPECT_EQ(inner.tabText(1), "Output current [mA]");
    EXPECT_EQ(inner.tabText(2), "Output voltage [V]");
    EXPECT_EQ(dialog.findChildren<PProcessedSignalPlotWidget*>().size(), 1);

    choose(dialog, "m_showComboBox", "Pause samples");
    for (const PSignalPlotWidget* plot : plots) {
        // This is the curve's own flag, not the visibility of a widget, so it can be read for
        // plots on tabs that are not in front.
        EXPECT_FALSE(plot->pulseCurves().at(0)->isVisible());
        EXPECT_TRUE(plot->pauseCurves().at(0)->isVisible());
    }
    choose(dialog, "m_showComboBox", "Pulse samples");
    EXPECT_THAT(
        range(
            child<QTabWidget>(dialog, "m_innerTabWidget").widget(1)->findChild<PSignalPlotWidget*>()->plot(),
            QwtPlot::yLeft),
        Pair(-10, 10));
    // Another tab is brought forward first, to show that the choice doesn't depend on which plot
    // is in view.
    inner.setCurrentIndex(2);
    choose(dialog, "m_showComboBox", "All samples");
    for (const PSignalPlotWidget* plot : plots)
        EXPECT_TRUE(plot->pulseCurves().at(0)->isVisible() && plot->pauseCurves().at(0)->isVisible());
    settle();
    screenshot(dialog);
}

TEST(SignalsDialog, SaysThatALineMeasuredWithoutPauseSamplesHasNoIpCurve)
{
    PSignal withoutPauses = twoCycles();
    withoutPauses.setPauseSamplesEnabled({samples({}), samples({})});
    struct Case
    {
        const char* what;
        PSignal inputVoltage;
        bool curve;
    };
    const Case cases[] = {{"with pause samples", twoCycles(), true}, {"without", withoutPauses, false}};
    for (const Case& test : cases) {
        PSignalsDialog dialog(test.inputVoltage, twoCycles(), twoCycles());
        dialog.show();
        // The page must be in front: isVisible() is false for widgets on a hidden page, and both
        // checks below rely on it.
        child<QTabWidget>(dialog, "m_outerTabWidget").setCurrentIndex(1);
        const auto* plot = dialog.findChild<PProcessedSignalPlotWidget*>();
        // Stops here when the plot isn't found, since the next checks use the pointer.
        ASSERT_TRUE(plot) << test.what;
        const auto& notice = child<QLabel>(dialog, "m_noIpCurveLabel");
        EXPECT_EQ(plot->isVisible(), test.curve) << test.what;
        EXPECT_EQ(notice.isVisible(), !test.curve) << test.what;
        EXPECT_EQ(notice.text(), "This sample has no IP curve: it was measured without pause samples.");
        if (!test.curve) {
            settle();
            screenshot(dialog);
        }
    }
}

} // namespace

TEST(SignalsDialog, OpensItsOwnHelpPage)
{
    PSignalsDialog dialog(twoCycles(), twoCycles(), twoCycles());
    dialog.show();
    Operator user;
    // Queued before the click, because the help dialog has to be closed by reject() for the click
    // to return. The line breaks around "Signals" ask for a heading on its own line, not just the
    // word somewhere in the text.
    user.expect<HelpDialog>([](HelpDialog& help) {
        EXPECT_TRUE(child<QTextBrowser>(help).toPlainText().contains("\nSignals\n"));
        help.reject();
    });
    click(dialog, "m_helpToolButton");
    EXPECT_TRUE(user.isDone());
}
