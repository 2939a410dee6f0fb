/*
 * Checks the signal plots on two levels: the raw data plot and the IP curve plot alone, with
 * hand-made samples, and the signals widget that feeds both from a measurement. The widget tests
 * hand a small data unit, decay samples and settings to setData, choose a quantity through the
 * combo box and read the drawn curves back as time and interval pairs. The same plots are refilled
 * for another quantity or measurement, so the tests fetch the curves again after each change.
 */
#include "session/common/signals/SIPCurvePlotWidget.h"
#include "session/common/signals/SRawDataPlotWidget.h"
#include "session/common/signals/SSignalsWidget.h"
#include "support/Gui.h"

#include <QComboBox>
#include <QLabel>
#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_scale_div.h>

#include <gtest/gtest.h>

namespace {

// Reads the bounds from the scale division the axis currently has. In Qwt a range given to
// setAxisScale reaches that division only when the axes are updated, so a plot that skips this
// step still returns its old bounds here.
std::pair<double, double> scale(const QwtPlot* plot, QwtPlot::Axis axis)
{
    const QwtScaleDiv& division = plot->axisScaleDiv(axis);
    return {division.lowerBound(), division.upperBound()};
}

// Keeps the order of the points, because the tests address them by index: sample k of a block has
// its bar at index 2k + 1.
QVector<QwtIntervalSample> samplesOf(const QwtPlotIntervalCurve* curve)
{
    QVector<QwtIntervalSample> samples;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        samples.append(curve->sample(int(i)));
    return samples;
}

/// Two pulse blocks and one pause block of two samples; output voltage in mV, channels 0 and 2.
SRawOutputEriDataUnit raw()
{
    SRawOutputEriDataUnit raw;
    raw.setCycles(3);
    raw.setPulseSamples(2);
    raw.setPauseSamples(2);
    raw.setPulseSamplesBeginningsTimeStamps({1000, 1100});
    raw.setPauseSamplesBeginningsTimeStamps({1050});
    raw.setOutputCurrentPulseSamples({{10, 12}, {-11, -13}});
    raw.setOutputCurrentPauseSamples({{0, 0}});
    raw.setOutputVoltagePulseSamples({{5000, 6000}, {-5000, -7000}});
    raw.setOutputVoltagePauseSamples({{1000, -2000}, {99, 99}}); // one block more than time stamps
    // Channel keys count from 0 and are shown from 1, so keys 0 and 2 appear as channels 1 and 3.
    // The second block has the opposite sign, which gives the tests bars on both sides of zero.
    raw.setChannelsInputVoltagePulseSamples({{0, {{1, 2}, {-1, -2}}}, {2, {{3, 4}, {-3, -4}}}});
    raw.setChannelsInputVoltagePauseSamples({{0, {{0.5F, 0.25F}}}, {2, {{0.75F, 0.5F}}}});
    return raw;
}

SEriSettings settings(bool sixty)
{
    SEriSettings settings;
    settings.setSixtySamplesPerSecond(sixty);
    settings.setPauseDelay(200);
    return settings;
}

} // namespace

TEST(RawDataPlot, ShowsTheChosenGroupOverItsOwnRange)
{
    SRawDataPlotWidget widget;
    widget.addPulseCurve({QwtIntervalSample(0, 0, 1)});
    widget.addPauseCurve({QwtIntervalSample(0, 0, 1)});
    widget.setPulseRange(-5, 10);
    widget.setPauseRange(-1, 2);
    widget.showAllSamples();
    EXPECT_EQ(scale(widget.plot(), QwtPlot::yLeft), std::make_pair(-5.0, 10.0));
    widget.showPauseSamples();
    EXPECT_EQ(scale(widget.plot(), QwtPlot::yLeft), std::make_pair(-1.0, 2.0));
    EXPECT_FALSE(widget.pulseCurves().first()->isVisible());
    // Showing a group sets the visibility of the curves present at that moment. A curve added
    // later starts visible, even one of the group that was just hidden.
    widget.addPulseCurve({QwtIntervalSample(0, 0, 1)});
    EXPECT_TRUE(widget.pulseCurves().last()->isVisible()) << "until the next show operation";
    widget.clear();
    EXPECT_TRUE(widget.plot()->itemList(QwtPlotItem::Rtti_PlotIntervalCurve).isEmpty());
    widget.showPulseSamples();
    EXPECT_EQ(scale(widget.plot(), QwtPlot::yLeft), std::make_pair(-5.0, 10.0)) << "the ranges stay";
}

TEST(IpCurvePlot, ScalesOverEverySampleSinceTheLastClear)
{
    SIPCurvePlotWidget widget;
    // The widget is never shown, so isVisible would be false for its children in either state;
    // isHidden reads each child's own flag.
    EXPECT_FALSE(child<QLabel>(widget, "m_unavailableLabel").isHidden());
    EXPECT_TRUE(widget.plot()->isHidden());
    widget.setSamples({QwtIntervalSample(200, -1, 0), QwtIntervalSample(800, 0, 3)});
    widget.setSamples({QwtIntervalSample(300, 0, 1)});
    // The second call replaces the curve's samples but does not narrow the scales: 800, -1 and 3
    // still come from the first call. The time axis starts at 0, not at the earliest sample at
    // 200.
    EXPECT_EQ(scale(widget.plot(), QwtPlot::xBottom), std::make_pair(0.0, 800.0));
    EXPECT_EQ(scale(widget.plot(), QwtPlot::yLeft), std::make_pair(-1.0, 3.0));
    EXPECT_EQ(widget.curve()->dataSize(), 1U);
    widget.clear();
    widget.setSamples({QwtIntervalSample(300, 0, 1)});
    EXPECT_EQ(scale(widget.plot(), QwtPlot::xBottom), std::make_pair(0.0, 300.0));
    widget.setUnavailable(false);
    EXPECT_FALSE(widget.plot()->isHidden());
    EXPECT_TRUE(child<QLabel>(widget, "m_unavailableLabel").isHidden());
}

TEST(SignalsWidget, DrawsTheBlocksOfTheChosenQuantityAtTheirTimeStamps)
{
    SSignalsWidget widget;
    SDynamicOutputEriDataUnit dynamic;
    // Channel 0 alone has a decay, of two samples.
    dynamic.setChannelsDecayInputVoltagePauseSamples({{0, {2, -1}}});
    widget.setData(raw(), dynamic, settings(false));
    auto& view = child<QComboBox>(widget, "m_viewComboBox");
    ASSERT_EQ(view.count(), 4);
    EXPECT_EQ(view.itemText(0), "Output current [mA]");
    EXPECT_EQ(view.itemText(2), "Input voltage [mV] - channel  1");
    EXPECT_EQ(view.itemText(3), "Input voltage [mV] - channel  3");
    EXPECT_EQ(view.currentIndex(), 2) << "the first channel at first";

    SRawDataPlotWidget* plot = widget.rawDataPlotWidget();
    ASSERT_EQ(plot->pulseCurves().size(), 2);
    const QVector<QwtIntervalSample> first = samplesOf(plot->pulseCurves()[0]);
    // Two samples make six points: 2 * 2 for the bars plus one at each end that closes the outline
    // at zero. At 20 ms per sample, point 4 lies at 1000 + 2 * 20 = 1040.
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(first[0].value, 1000);
    EXPECT_EQ(first[1].interval, QwtInterval(0, 1));
    EXPECT_EQ(first[4].value, 1040);
    EXPECT_EQ(first[5].interval, QwtInterval(0, 0));
    EXPECT_EQ(samplesOf(plot->pulseCurves()[1])[1].interval, QwtInterval(-1, 0)) << "negative below zero";
    // The axis ends with the last block: 1100 + 2 * 20 = 1140.
    EXPECT_EQ(scale(plot->plot(), QwtPlot::xBottom), std::make_pair(1000.0, 1140.0));

    const QVector<QwtIntervalSample> decay = samplesOf(widget.ipCurvePlotWidget()->curve());
    ASSERT_EQ(decay.size(), 6);
    EXPECT_EQ(decay[0].value, 200) << "the decay starts at the pause delay";
    EXPECT_EQ(decay[2].value, 220);

    // Entry 1 is the output voltage, stored in mV and drawn in V, so 1000 and -2000 become bars to
    // 1 and -2. It has no decay curve, hence the label below.
    view.setCurrentIndex(1);
    ASSERT_EQ(plot->pauseCurves().size(), 1) << "only the block with a time stamp";
    const QVector<QwtIntervalSample> pause = samplesOf(plot->pauseCurves()[0]);
    EXPECT_EQ(pause[1].interval, QwtInterval(0, 1)) << "output voltage in volts";
    EXPECT_EQ(pause[3].interval, QwtInterval(-2, 0));
    EXPECT_FALSE(child<QLabel>(widget, "m_unavailableLabel").isHidden());
}

TEST(SignalsWidget, KeepsTheQuantityFromOneMeasurementToTheNext)
{
    SSignalsWidget widget;
    auto& view = child<QComboBox>(widget, "m_viewComboBox");
    widget.setData(raw(), {}, settings(true));
    view.setCurrentIndex(3);
    widget.setData(raw(), {}, settings(true));
    EXPECT_EQ(view.currentIndex(), 3) << "channel 3 again";

    SRawOutputEriDataUnit other = raw();
    // The pause samples still hold channels 0 and 2, so the expected channel 6 shows that the
    // choice follows the channels of the pulse samples.
    other.setChannelsInputVoltagePulseSamples({{5, {{1, 2}}}});
    widget.setData(other, {}, settings(true));
    EXPECT_EQ(view.currentText(), "Input voltage [mV] - channel  6")
        << "the first channel of a unit without it";
    const QVector<QwtIntervalSample> block = samplesOf(widget.rawDataPlotWidget()->pulseCurves()[0]);
    EXPECT_FLOAT_EQ(float(block[2].value), 1016.666666F) << "16.67 ms steps at 60 samples per second";

    view.setCurrentIndex(1);
    widget.setData(raw(), {}, settings(true));
    EXPECT_EQ(view.currentIndex(), 1);
    choose(widget, "m_showComboBox", "Pause samples");
    EXPECT_FALSE(widget.rawDataPlotWidget()->pulseCurves().first()->isVisible());
    // Added curves start visible, so the chosen group has to be applied again once the new
    // measurement is in the plot.
    widget.setData(raw(), {}, settings(true));
    EXPECT_FALSE(widget.rawDataPlotWidget()->pulseCurves().first()->isVisible()) << "the choice stays";
}
