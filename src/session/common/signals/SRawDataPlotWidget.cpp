/*
 * Keeps two groups of interval curves, pulse and pause, on one plot and switches which group is
 * visible. Curves are added one per block and stay until clear(). The value ranges are merely
 * stored when set; the show functions apply them to the vertical axis together with the
 * visibility, so one of them has to be called after new curves and ranges arrive. The time range
 * goes to the axis at once.
 */
#include "session/common/signals/SRawDataPlotWidget.h"

#include "core/Brushes.h"
#include "widgets/PlotStyle.h"

#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>

SRawDataPlotWidget::SRawDataPlotWidget(QWidget* parent)
    : QWidget(parent)
    , m_plot(new QwtPlot(this))
{
    if (objectName().isEmpty())
        setObjectName("SRawDataPlotWidget");
    resize(100, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    setUpPlot(m_plot, true, false, QString("%1 [%2]").arg(tr("Time"), tr("msec")), {}, false, false);
    // Only the canvas and its grid are seen; the scales still place the curves.
    m_plot->enableAxis(QwtPlot::xBottom, false);
    m_plot->enableAxis(QwtPlot::yLeft, false);
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);
    layout->addWidget(m_plot);
}

void SRawDataPlotWidget::clear()
{
    // Iterates over pointers to the two lists, so that the members themselves are emptied and not
    // copies.
    for (auto* curves : {&m_pulseCurves, &m_pauseCurves}) {
        for (QwtPlotIntervalCurve* curve : qAsConst(*curves)) {
            // The plot refers to an attached curve too, so it is taken off the plot before it is
            // deleted.
            curve->detach();
            delete curve;
        }
        curves->clear();
    }
}

// The list that receives the curve decides which visibility switch it obeys later; the brush gives
// only its colour and pattern.
void SRawDataPlotWidget::addCurve(const QVector<QwtIntervalSample>& samples, const QBrush& brush,
                                  QVector<QwtPlotIntervalCurve*>& curves)
{
    auto* curve = new QwtPlotIntervalCurve();
    styleIntervalCurve(curve, QPen(brush.color()), brush);
    curve->attach(m_plot);
    curve->setSamples(samples);
    curves.append(curve);
}

void SRawDataPlotWidget::addPulseCurve(const QVector<QwtIntervalSample>& samples)
{
    addCurve(samples, blueCrossHatchBrush, m_pulseCurves);
}

void SRawDataPlotWidget::addPauseCurve(const QVector<QwtIntervalSample>& samples)
{
    addCurve(samples, redCrossHatchBrush, m_pauseCurves);
}

void SRawDataPlotWidget::setPulseRange(float minimum, float maximum)
{
    m_pulseMinimum = minimum;
    m_pulseMaximum = maximum;
}

void SRawDataPlotWidget::setPauseRange(float minimum, float maximum)
{
    m_pauseMinimum = minimum;
    m_pauseMaximum = maximum;
}

void SRawDataPlotWidget::setTimeRange(float from, float to)
{
    m_plot->setAxisScale(QwtPlot::xBottom, from, to);
}

// Hides curves without removing them, so changing the choice needs no new data. The name also
// hides QWidget::show() for callers that hold this class, which then have to go through a QWidget
// pointer.
void SRawDataPlotWidget::show(bool pulse, bool pause, float minimum, float maximum)
{
    for (QwtPlotIntervalCurve* curve : qAsConst(m_pulseCurves))
        curve->setVisible(pulse);
    for (QwtPlotIntervalCurve* curve : qAsConst(m_pauseCurves))
        curve->setVisible(pause);
    m_plot->setAxisScale(QwtPlot::yLeft, minimum, maximum);
}

void SRawDataPlotWidget::showAllSamples()
{
    // Uses the union of both ranges: pulses from -2 to 5 and pauses from -1 to 8 give -2 to 8.
    show(true, true, std::min(m_pulseMinimum, m_pauseMinimum), std::max(m_pulseMaximum, m_pauseMaximum));
}

void SRawDataPlotWidget::showPulseSamples()
{
    show(true, false, m_pulseMinimum, m_pulseMaximum);
}

void SRawDataPlotWidget::showPauseSamples()
{
    show(false, true, m_pauseMinimum, m_pauseMaximum);
}
