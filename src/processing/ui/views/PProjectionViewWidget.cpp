/*
 * Plots the foci of the active, enabled lines inside the scope as points over the outline of the
 * scope's face. Each delivery rebuilds the drawn points and the keyed list behind
 * selectablePoints() in one pass, so both hold the same lines at the same coordinates. A rescaler
 * ties the y scale to the x scale, and the size slider and the Auto button change only the
 * display, never the data.
 */
#include "processing/ui/views/PProjectionViewWidget.h"

#include "processing/ui/views/PPointsPlotItem.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"

#include <qwt_plot.h>
#include <qwt_plot_rescaler.h>
#include <qwt_plot_shapeitem.h>

namespace {

// Out of 255, so a point is about 88 % opaque and what lies beneath it still shows faintly.
constexpr int pointAlpha = 224;

} // namespace

PProjectionViewWidget::PProjectionViewWidget(QWidget* parent)
    : PPlotViewWidget(parent)
{
    setupUi(this);
    auto* plot = new QwtPlot; // The layout gives it a parent.
    const QString title("%1 [%2]");
    setUpPlot(plot, true, false, title.arg(tr("Distance"), tr("m")), title.arg(tr("Pseudo-depth"), tr("m")),
              false, true);
    plot->setAutoReplot(false); // The view replots once per delivery.
    m_verticalLayout->addWidget(plot);

    // The x interval is the reference: it stays when the canvas changes size, and the y interval
    // is adapted to it.
    m_plotRescaler = new QwtPlotRescaler(plot->canvas(), QwtPlot::xBottom, QwtPlotRescaler::Fixed);
    m_plotRescaler->setAspectRatio(QwtPlot::yLeft, 1.0);
    m_scopeShapeItem = newScopeShapeItem(plot);
    m_pointsItem = new PPointsPlotItem;
    m_pointsItem->setPointSize(m_pointsSize);
    m_pointsItem->setMarkedPenWidth(m_markedPenWidth);
    m_pointsItem->attach(plot);

    m_pointsSizeHorizontalSlider->setRange(3, 30);
    m_pointsSizeHorizontalSlider->setValue(m_pointsSize);
    setFramed(m_frame, true);

    // Connected after setValue() above, so presetting the slider does not call setPointsSize()
    // during construction.
    connect(m_pointsSizeHorizontalSlider, &QSlider::valueChanged, this,
            &PProjectionViewWidget::setPointsSize);
    connect(m_autoPushButton, &QPushButton::clicked, this, &PProjectionViewWidget::autoScale);
    setUpPlotTools(plot, m_rectangleRadioButton, m_polygonRadioButton, m_helpToolButton);
}

void PProjectionViewWidget::setData(PData data)
{
    const PlotUpdate update(plot());
    const PScope& scope = data.scope();
    m_scopeXPosition = scope.xPosition();
    m_scopeYPosition = scope.yPosition();
    m_scopeAngle = scope.angle();
    m_scopeShapeItem->setPolygon(scopeFace(scope));

    m_lxPoints.clear();
    QVector<PPointsPlotItem::Point> points;
    const PData::Lines& lines = data.lxLines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (!line->isActive() || !line->isEnabled() || !line->isInside())
            continue;
        QColor color = line->color();
        if (color.isValid()) // an invalid one stays so: the point is drawn hollow
            color.setAlpha(pointAlpha);
        const QPointF position(scopeDistance(line->focus(), m_scopeXPosition, m_scopeYPosition, m_scopeAngle),
                               line->focus().z());
        points << PPointsPlotItem::Point{position, color, line->isMarked()};
        m_lxPoints << qMakePair(line.key(), position);
    }
    m_pointsItem->setPoints(points);

    // Only the first delivery asks for autoscaling; a later one leaves the axes as the operator
    // has zoomed them.
    if (m_autoScale) {
        plot()->setAxisAutoScale(QwtPlot::xBottom, true);
        plot()->setAxisAutoScale(QwtPlot::yLeft, true);
        m_autoScale = false;
    }
}

void PProjectionViewWidget::setPointsSize(int size)
{
    m_pointsSize = size;
    m_pointsItem->setPointSize(size);
    plot()->replot();
}

void PProjectionViewWidget::autoScale()
{
    plot()->setAxisAutoScale(QwtPlot::xBottom, true);
    plot()->setAxisAutoScale(QwtPlot::yLeft, true);
    // The replot works out the autoscaled intervals, and rescale() then restores the equal scales
    // from them, so it has to come last.
    plot()->replot();
    m_plotRescaler->rescale();
}
