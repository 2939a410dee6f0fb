#include "widgets/PlotStyle.h"

#include <QLocale>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_intervalcurve.h>
#include <qwt_scale_engine.h>
#include <qwt_symbol.h>

namespace {

constexpr QSize symbolSize(5, 5);

void attachGrid(QwtPlot* plot, bool minorGrid)
{
    auto* grid = new QwtPlotGrid; // The plot owns what is attached to it.
    grid->setMajorPen(Qt::lightGray, minorGrid ? 2 : 1);
    grid->setMinorPen(Qt::lightGray, 1);
    grid->enableXMin(minorGrid);
    grid->enableYMin(minorGrid);
    grid->attach(plot);
}

} // namespace

QwtText PlainScaleDraw::label(double value) const
{
    // A tick meant to be at zero may come a rounding error off it, which would read "-1.4e-16".
    if (qFuzzyCompare(value + 1.0, 1.0))
        value = 0.0;
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value);
}

void setUpPlot(QwtPlot* plot, bool grid, bool minorGrid, const QString& xTitle, const QString& yTitle,
               bool invertX, bool invertY)
{
    Q_CHECK_PTR(plot);
    plot->setAutoReplot(true);
    const PlotUpdate update(plot);
    plot->setCanvasBackground(Qt::white);
    plot->canvas()->setCursor(Qt::ArrowCursor);
    if (auto* frame = qobject_cast<QFrame*>(plot->canvas()))
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    if (grid)
        attachGrid(plot, minorGrid);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        plot->setAxisScaleDraw(axis, new PlainScaleDraw); // The axis takes it.
    plot->setAxisTitle(QwtPlot::xBottom, xTitle);
    plot->setAxisTitle(QwtPlot::yLeft, yTitle);
    plot->axisScaleEngine(QwtPlot::xBottom)->setAttribute(QwtScaleEngine::Inverted, invertX);
    plot->axisScaleEngine(QwtPlot::yLeft)->setAttribute(QwtScaleEngine::Inverted, invertY);
    plot->setStyleSheet("min-height: 2.0em;");
}

void styleCurve(QwtPlotCurve* curve, const QColor& color, bool line, bool symbols)
{
    Q_CHECK_PTR(curve);
    curve->setPen(line ? QPen(color) : QPen(Qt::NoPen));
    curve->setRenderHint(QwtPlotItem::RenderAntialiased);
    curve->setStyle(QwtPlotCurve::Lines);
    if (symbols)
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, color, curve->pen(), symbolSize));
}

void styleIntervalCurve(QwtPlotIntervalCurve* curve, const QPen& pen, const QBrush& brush)
{
    Q_CHECK_PTR(curve);
    curve->setPen(pen);
    curve->setBrush(brush);
}

PlotUpdate::PlotUpdate(QwtPlot* plot)
    : m_plot(plot)
    , m_autoReplot(plot->autoReplot())
{
    plot->setAutoReplot(false);
}

PlotUpdate::~PlotUpdate()
{
    if (m_plot->isVisible()) {
        m_plot->replot();
    } else {
        m_plot->updateAxes();
        if (auto* canvas = qobject_cast<QwtPlotCanvas*>(m_plot->canvas()))
            canvas->invalidateBackingStore();
    }
    m_plot->setAutoReplot(m_autoReplot);
}
