/*
 * Builds one Qwt plot in its constructor and puts it into the form's layout. Title and axes are
 * set first, then the electrodes are attached as a black curve, followed by one curve for each
 * coloured set of points. The widget keeps no data of its own; the curves hold the samples.
 */
#include "design/ui/DPlotCentralWidget.h"

#include "widgets/PlotStyle.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_engine.h>

namespace {

constexpr double electrodeTickStep = 4;

void addCurve(QwtPlot* plot, const QColor& color, const QVector<QPointF>& points)
{
    auto* curve = new QwtPlotCurve; // The plot owns what is attached to it.
    styleCurve(curve, color, true, true);
    curve->setSamples(points);
    curve->attach(plot);
}

} // namespace

DPlotCentralWidget::DPlotCentralWidget(const QString& title, const QVector<QPointF>& electrodesPositions,
                                       const QList<QPair<QColor, QVector<QPointF>>>& colorsPseudoPositions,
                                       QWidget* parent)
    : CentralWidget(parent)
    , m_plot(new QwtPlot)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    setWindowTitle(tr("Plot") + ": " + title);
    verticalLayout->addWidget(m_plot);

    const QString metres = QStringLiteral(" [%1]").arg(tr("m"));
    setUpPlot(m_plot, true, false, tr("Center") + metres, tr("Pseudo-depth") + metres, false, true);
    const PlotUpdate update(m_plot);
    // The last position is taken as the far end, so the positions must run in line order from 0.
    const double lineLength = electrodesPositions.isEmpty() ? 0 : electrodesPositions.last().x();
    m_plot->setAxisScale(QwtPlot::xBottom, 0, lineLength);
    // The top scale counts electrodes over the same width as the bottom one measures metres.
    m_plot->enableAxis(QwtPlot::xTop);
    // Electrode 1 stands over 0 and the last one over the line's end, which fits even spacing: 48
    // electrodes at 5 m put 1 to 48 over 0 to 235 m.
    m_plot->setAxisScale(QwtPlot::xTop, 1, electrodesPositions.size(), electrodeTickStep);
    m_plot->setAxisTitle(QwtPlot::xTop, tr("Electrode"));
    m_plot->setAxisAutoScale(QwtPlot::yLeft);

    addCurve(m_plot, Qt::black, electrodesPositions);
    for (const auto& [color, points] : colorsPseudoPositions)
        addCurve(m_plot, color, points);
}
