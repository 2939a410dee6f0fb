/*
 * Does everything in the constructor: each reconstructed sample becomes two interval points, the
 * axes are scaled to those points, and one curve receives them. The widget keeps only the plot,
 * not the signal, so other data needs a new widget.
 */
#include "processing/ui/dialogs/PProcessedSignalPlotWidget.h"

#include "core/Brushes.h"
#include "processing/data/PSignal.h"
#include "widgets/PlotStyle.h"

#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_samples.h>

#include <algorithm>

PProcessedSignalPlotWidget::PProcessedSignalPlotWidget(const PSignal& signal, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    m_plot = new QwtPlot; // The layout gives it a parent.
    setUpPlot(m_plot, true, false, QString("%1 [%2]").arg(tr("Time"), tr("msec")),
              QString("%1 [%2]").arg(tr("Input voltage"), tr("mV")), false, false);
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);
    verticalLayout->addWidget(m_plot);
    const PlotUpdate update(m_plot);

    auto* curve = new QwtPlotIntervalCurve; // The plot owns its items.
    styleIntervalCurve(curve, QPen(redCrossHatchBrush.color()), redCrossHatchBrush);
    curve->attach(m_plot);

    const QVector<float>& samples = signal.reconstructedPauseSamples();
    // Without a sample rate the samples have no length: only the delay is drawn.
    const double length = signal.sampleRate() > 0 ? 1000.0 / signal.sampleRate() : 0.0; // ms
    QVector<QwtIntervalSample> series;
    series.reserve(2 * samples.size() + 2);
    // Running left edge of the next step. At 50 samples per second and a delay of 100, the first
    // sample spans 100 to 120 and the second 120 to 140; the final x is also the end of the time
    // axis.
    double x = signal.pauseDelay();
    series << QwtIntervalSample(x, 0, 0);
    for (float v : samples) {
        // The smaller bound must come first, because a QwtInterval with its minimum above its
        // maximum is invalid: -3 gives -3 to 0, and 5 gives 0 to 5.
        const QwtInterval interval = v <= 0 ? QwtInterval(v, 0) : QwtInterval(0, v);
        series << QwtIntervalSample(x, interval) << QwtIntervalSample(x + length, interval);
        x += length;
    }
    series << QwtIntervalSample(x, 0, 0);

    // Starting both limits at zero keeps the baseline in view when all samples have the same sign.
    double lowest = 0;
    double highest = 0;
    for (const QwtIntervalSample& sample : qAsConst(series)) {
        lowest = std::min(lowest, sample.interval.minValue());
        highest = std::max(highest, sample.interval.maxValue());
    }
    m_plot->setAxisScale(QwtPlot::xBottom, 0, x);
    m_plot->setAxisScale(QwtPlot::yLeft, lowest, highest);
    curve->setSamples(series);
}
