#include "processing/ui/PPointsPlotItem.h"

#include <QPainter>
#include <qwt_scale_map.h>

PPointsPlotItem::PPointsPlotItem()
{
    setItemAttribute(AutoScale, true);
    setRenderHint(RenderAntialiased, true);
    setZ(20); // over the scope outline and the grid
}

void PPointsPlotItem::setPoints(const QVector<Point>& points)
{
    m_points = points;
    QPolygonF positions;
    positions.reserve(points.size());
    for (const Point& point : points)
        positions << point.position;
    m_boundingRect =
        points.isEmpty() ? QRectF(1, 1, -2, -2) : positions.boundingRect(); // negative: no extent
    itemChanged();
}

void PPointsPlotItem::setPointSize(int size)
{
    m_pointSize = size;
    itemChanged();
}

QRectF PPointsPlotItem::boundingRect() const
{
    return m_boundingRect;
}

void PPointsPlotItem::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& canvasRect) const
{
    const double half = m_pointSize / 2.0;
    const QRectF visible = canvasRect.adjusted(-m_pointSize, -m_pointSize, m_pointSize, m_pointSize);
    const QPen markedPen(Qt::black, m_markedPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->save();
    for (const Point& point : m_points) {
        const QPointF centre(xMap.transform(point.position.x()), yMap.transform(point.position.y()));
        if (!visible.contains(centre))
            continue;
        painter->setPen(point.marked ? markedPen : QPen(Qt::NoPen));
        painter->setBrush(point.color);
        painter->drawEllipse(QRectF(centre.x() - half, centre.y() - half, m_pointSize, m_pointSize));
    }
    painter->restore();
}
