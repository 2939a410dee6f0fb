/*
 * Draws one measuring cycle as four filled interval curves over a fixed-scale time axis. The
 * constructor creates and attaches the curves once; setTiming() then turns delays and sample
 * counts into four cumulative times and replaces the curves' points and both scales.
 * samplesDuration() stands apart from the plot and does its sum in single precision, whereas the
 * drawing uses double.
 */
#include "session/common/settings/STimingPlotWidget.h"

#include "core/Brushes.h"
#include "widgets/PlotStyle.h"

#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>

namespace {

constexpr double bandHeight = 1;

// Pairs are (time, upper edge) and the lower edge is zero throughout, so two points at the same
// time with uppers 0 and 1 draw a vertical side.
QVector<QwtIntervalSample> band(std::initializer_list<std::pair<double, double>> points)
{
    QVector<QwtIntervalSample> samples;
    for (const auto& [time, upper] : points)
        samples.append(QwtIntervalSample(time, 0, upper));
    return samples;
}

} // namespace

STimingPlotWidget::STimingPlotWidget(QWidget* parent)
    : QWidget(parent)
    , m_plot(new QwtPlot(this))
{
    if (objectName().isEmpty())
        setObjectName("STimingPlotWidget");
    resize(100, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);

    setUpPlot(m_plot, false, false, tr("Time") + QString(" [%1]").arg(tr("msec")), {}, false, false);
    m_plot->enableAxis(QwtPlot::yLeft, false);
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);
    layout->addWidget(m_plot);

    // The brush order is the band order of setTiming(), and there must be one brush for each entry
    // of m_curves.
    const QBrush* brushes[] = {&blueHatchBrush, &blueCrossHatchBrush, &redHatchBrush, &redCrossHatchBrush};
    for (std::size_t i = 0; i < m_curves.size(); ++i) {
        m_curves[i] = new QwtPlotIntervalCurve();
        styleIntervalCurve(m_curves[i], QPen(brushes[i]->color()), *brushes[i]);
        m_curves[i]->attach(m_plot);
    }
}

void STimingPlotWidget::setTiming(quint8 samplesPerSecond, quint16 pulseDelay, quint16 pulseSamples,
                                  quint16 pauseDelay, quint16 pauseSamples)
{
    // The rate must not be zero. At 50 per second the period is 20 ms, so a delay of 100, 10
    // samples, a delay of 100 and 10 samples give the edges 100, 300, 400 and 600.
    const double period = 1000.0 / samplesPerSecond;
    const double t1 = pulseDelay;
    const double t2 = t1 + pulseSamples * period;
    const double t3 = t2 + pauseDelay;
    const double t4 = t3 + pauseSamples * period;

    // Each band is a rectangle; a shared edge is drawn once, by the band that follows.
    const PlotUpdate update(m_plot);
    m_curves[0]->setSamples(band({{0, 0}, {0, bandHeight}, {t1, bandHeight}}));
    // This band draws both its sides, so the one before stops at the top of t1 and the one after
    // starts at the top of t2.
    m_curves[1]->setSamples(band({{t1, 0}, {t1, bandHeight}, {t2, bandHeight}, {t2, 0}}));
    m_curves[2]->setSamples(band({{t2, bandHeight}, {t3, bandHeight}, {t3, 0}}));
    m_curves[3]->setSamples(band({{t3, bandHeight}, {t4, bandHeight}, {t4, 0}}));
    m_plot->setAxisScale(QwtPlot::xBottom, 0, t4);
    m_plot->setAxisScale(QwtPlot::yLeft, 0, bandHeight);
}

quint16 samplesDuration(quint16 samples, quint8 samplesPerSecond)
{
    // Float is needed here: 1000/60 rounds to slightly below its true value, 15 periods come to
    // just under 250, and the cast cuts that to 249. In double the result would be 250.
    const float period = 1000.0F / float(samplesPerSecond);
    return quint16(float(samples) * period);
}
