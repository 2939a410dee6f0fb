/*
 * Draws each recorded block as a curve of its own and then switches between pulses and pauses by
 * showing or hiding those curves. The constructor builds all curves once through blockSeries,
 * which also widens the value limits of their kind. The public show methods pass the wanted
 * visibility and the matching limits to showBlocks, which sets the value axis. The time axis is
 * set in the constructor only, so it stays the same in every mode.
 */
#include "processing/ui/dialogs/PSignalPlotWidget.h"

#include "core/Brushes.h"
#include "processing/data/PSignal.h"
#include "widgets/PlotStyle.h"

#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_samples.h>

#include <algorithm>

namespace {

/// The shown range of the value axis; samples give none when a mode shows no sample at all.
QwtInterval valueRange(float minimum, float maximum)
{
    // Limits that no sample has touched are still FLT_MAX and -FLT_MAX, so the minimum lies above
    // the maximum and the axis falls back to 0 to 1.
    return minimum <= maximum ? QwtInterval(minimum, maximum) : QwtInterval(0, 1);
}

/// One block's step outline: from 0 at its start, up to each sample for the sample's length, back to 0.
QVector<QwtIntervalSample> blockSeries(quint32 start, const PSignal::Samples& samples, float length,
                                       float& minimum, float& maximum)
{
    QVector<QwtIntervalSample> series;
    // Two points for each sample, plus the opening and the closing point at zero.
    series.reserve(2 * samples.size() + 2);
    const float t = float(start);
    series << QwtIntervalSample(t, 0, 0);
    for (int i = 0; i < samples.size(); ++i) {
        const float v = samples.at(i).first;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
        const QwtInterval interval = v <= 0 ? QwtInterval(v, 0) : QwtInterval(0, v);
        // Computed from the index instead of summed up, so rounding errors do not grow along the
        // block. With a start of 1000 and a length of 20, sample 2 spans 1040 to 1060.
        const float x = t + float(i) * length;
        series << QwtIntervalSample(x, interval) << QwtIntervalSample(x + length, interval);
    }
    // Closes the outline where the last sample ends. For an empty block the last point is the
    // opening one, so the curve has no extent and the limits stay untouched.
    series << QwtIntervalSample(series.last().value, 0, 0);
    return series;
}

} // namespace

PSignalPlotWidget::PSignalPlotWidget(const PSignal& signal, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    m_plot = new QwtPlot; // The layout gives it a parent.
    setUpPlot(m_plot, true, false, QString("%1 [%2]").arg(tr("Time"), tr("msec")), QString(), false, false);
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);
    verticalLayout->addWidget(m_plot);
    const PlotUpdate update(m_plot);

    // The smaller count bounds the indexing of both lists below: three sample blocks with two
    // start times give two curves.
    const int pulses =
        std::min(signal.pulseSamplesEnabled().size(), signal.pulseSamplesBeginningsTimeStamps().size());
    const int pauses =
        std::min(signal.pauseSamplesEnabled().size(), signal.pauseSamplesBeginningsTimeStamps().size());
    // Must come before the division by the sample rate and the calls of first(), which need a rate
    // above zero and at least one block. The value axis is still set, to 0 to 1.
    if (signal.sampleRate() == 0 || (pulses == 0 && pauses == 0)) {
        m_plot->setAxisScale(QwtPlot::xBottom, 0, 1);
        showAllSamples();
        return;
    }
    const float length = 1000.0f / float(signal.sampleRate()); // ms

    // The limits are references to members, so they gather the extremes over all blocks of one
    // kind. Both calls must be done before showAllSamples reads them.
    const auto addCurves = [this, length](const QList<PSignal::Samples>& blocks,
                                          const QVector<quint32>& starts, int count, const QBrush& brush,
                                          QVector<QwtPlotIntervalCurve*>& curves, float& minimum,
                                          float& maximum) {
        for (int k = 0; k < count; ++k) {
            auto* curve = new QwtPlotIntervalCurve; // The plot owns its items.
            styleIntervalCurve(curve, QPen(brush.color()), brush);
            curve->attach(m_plot);
            curve->setSamples(blockSeries(starts.at(k), blocks.at(k), length, minimum, maximum));
            curves << curve;
        }
    };
    addCurves(signal.pulseSamplesEnabled(), signal.pulseSamplesBeginningsTimeStamps(), pulses,
              blueCrossHatchBrush, m_pulseCurves, m_pulseMinimum, m_pulseMaximum);
    addCurves(signal.pauseSamplesEnabled(), signal.pauseSamplesBeginningsTimeStamps(), pauses,
              redCrossHatchBrush, m_pauseCurves, m_pauseMinimum, m_pauseMaximum);

    // From the first start to the end of the last block: pulses come before their pauses.
    const float begin = float(pulses > 0 ? signal.pulseSamplesBeginningsTimeStamps().first()
                                         : signal.pauseSamplesBeginningsTimeStamps().first());
    // The last pause ends the axis if there is one, otherwise the last pulse. A last block that
    // starts at 3000 with 10 samples of 20 ms ends it at 3200.
    const bool endsInPause = pauses > 0;
    const quint32 lastStart = endsInPause ? signal.pauseSamplesBeginningsTimeStamps().at(pauses - 1)
                                          : signal.pulseSamplesBeginningsTimeStamps().at(pulses - 1);
    const int lastCount = endsInPause ? signal.pauseSamplesEnabled().at(pauses - 1).size()
                                      : signal.pulseSamplesEnabled().at(pulses - 1).size();
    m_plot->setAxisScale(QwtPlot::xBottom, begin, float(lastStart) + length * float(lastCount));
    showAllSamples();
}

// Curves are hidden, not detached, so a change of mode neither rebuilds nor loses any samples.
void PSignalPlotWidget::showBlocks(bool pulses, bool pauses, float minimum, float maximum)
{
    const PlotUpdate update(m_plot);
    for (QwtPlotIntervalCurve* curve : qAsConst(m_pulseCurves))
        curve->setVisible(pulses);
    for (QwtPlotIntervalCurve* curve : qAsConst(m_pauseCurves))
        curve->setVisible(pauses);
    const QwtInterval range = valueRange(minimum, maximum);
    m_plot->setAxisScale(QwtPlot::yLeft, range.minValue(), range.maxValue());
}

void PSignalPlotWidget::showAllSamples()
{
    // If one kind has no samples, its untouched limits lose both comparisons, and the other kind
    // alone sets the range.
    showBlocks(true, true, std::min(m_pulseMinimum, m_pauseMinimum),
               std::max(m_pulseMaximum, m_pauseMaximum));
}

void PSignalPlotWidget::showPulseSamples()
{
    showBlocks(true, false, m_pulseMinimum, m_pulseMaximum);
}

void PSignalPlotWidget::showPauseSamples()
{
    showBlocks(false, true, m_pauseMinimum, m_pauseMaximum);
}
