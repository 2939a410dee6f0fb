/*
 * Shows one filled decay curve, or a label in its place, with scales that the widget works out
 * itself. setSamples() widens the stored extremes by the new points and sets both axes from them,
 * so the scales grow from call to call until clear() resets the extremes. Availability is a
 * separate switch that touches neither curve nor scales.
 */
#include "session/common/signals/SIPCurvePlotWidget.h"

#include "core/Brushes.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"

#include <QLabel>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>

#include <cfloat>

SIPCurvePlotWidget::SIPCurvePlotWidget(QWidget* parent)
    : QWidget(parent)
    , m_unavailableLabel(new QLabel(tr("UNAVAILABLE"), this))
    , m_plot(new QwtPlot(this))
    , m_curve(new QwtPlotIntervalCurve())
{
    if (objectName().isEmpty())
        setObjectName("SIPCurvePlotWidget");
    resize(100, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    m_unavailableLabel->setObjectName("m_unavailableLabel");
    styleLabel(m_unavailableLabel, true, false, Qt::AlignCenter, Qt::green);
    layout->addWidget(m_unavailableLabel);

    setUpPlot(m_plot, true, false, QString("%1 [%2]").arg(tr("Time"), tr("msec")), {}, false, false);
    m_plot->enableAxis(QwtPlot::xBottom, false);
    m_plot->enableAxis(QwtPlot::yLeft, false);
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);
    layout->addWidget(m_plot);
    styleIntervalCurve(m_curve, QPen(redCrossHatchBrush.color()), redCrossHatchBrush);
    // From here the plot owns the curve and deletes it with its other items.
    m_curve->attach(m_plot);
    resetExtremes();
    setUnavailable(true);
}

// Each extreme starts at the far end of its range, so the first sample replaces it whatever its
// sign.
void SIPCurvePlotWidget::resetExtremes()
{
    m_maximumTime = -DBL_MAX;
    m_minimumValue = DBL_MAX;
    m_maximumValue = -DBL_MAX;
}

void SIPCurvePlotWidget::clear()
{
    m_curve->setSamples(QVector<QwtIntervalSample>());
    resetExtremes();
}

// Replaces the curve but merges the extremes: after values up to 5, a second call with values up
// to 3 keeps the upper limit at 5 unless clear() came between.
void SIPCurvePlotWidget::setSamples(const QVector<QwtIntervalSample>& samples)
{
    for (const QwtIntervalSample& sample : samples) {
        m_maximumTime = std::max(m_maximumTime, sample.value);
        // Both ends of the interval count, so a step below zero lowers the minimum while its zero
        // end still holds the maximum at zero or above.
        m_minimumValue = std::min(m_minimumValue, sample.interval.minValue());
        m_maximumValue = std::max(m_maximumValue, sample.interval.maxValue());
    }
    // The time axis starts where the pause does.
    m_plot->setAxisScale(QwtPlot::xBottom, 0, m_maximumTime);
    m_plot->setAxisScale(QwtPlot::yLeft, m_minimumValue, m_maximumValue);
    m_curve->setSamples(samples);
}

void SIPCurvePlotWidget::setUnavailable(bool unavailable)
{
    // Label and plot share one layout and are switched oppositely, so one of them fills the
    // widget.
    m_unavailableLabel->setVisible(unavailable);
    m_plot->setVisible(!unavailable);
}
