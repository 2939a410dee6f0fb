/*
 * Draws a set of polylines with a dot on every point as one item of a Qwt plot. setLevels stores
 * the points in plot coordinates and works out their extent, which the plot asks for through
 * boundingRect when it scales itself; draw converts them to pixels at each repaint.
 */
#include "processing/ui/PLevelsPlotItem.h"

#include <QPainter>
#include <qwt_scale_map.h>

namespace {

constexpr double dotSize = 5; // pixels, as the symbols of the other curves

} // namespace

PLevelsPlotItem::PLevelsPlotItem()
{
    // Without this attribute the plot would ignore boundingRect() when it scales its axes.
    setItemAttribute(AutoScale, true);
    setRenderHint(RenderAntialiased, true);
    setZ(20);
}

void PLevelsPlotItem::setLevels(const QVector<QPolygonF>& levels)
{
    m_levels = levels;
    QPolygonF all;
    for (const QPolygonF& level : levels)
        all << level;
    m_boundingRect = all.isEmpty() ? QRectF(1, 1, -2, -2) : all.boundingRect(); // negative: no extent
    // Tells the plot that the item needs redrawing, so it must come after both members are set.
    itemChanged();
}

QRectF PLevelsPlotItem::boundingRect() const
{
    return m_boundingRect;
}

void PLevelsPlotItem::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& /*canvasRect*/) const
{
    painter->save();
    painter->setPen(QPen(Qt::blue));
    for (const QPolygonF& level : m_levels) {
        QPolygonF line;
        line.reserve(level.size());
        for (const QPointF& point : level)
            line << QPointF(xMap.transform(point.x()), yMap.transform(point.y()));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(line);
        painter->setBrush(Qt::blue);
        // The radii are half of dotSize, 2.5 pixels each way. The centres are already in pixels,
        // so the dots keep their size at any zoom.
        for (const QPointF& centre : qAsConst(line))
            painter->drawEllipse(centre, dotSize / 2, dotSize / 2);
    }
    painter->restore();
}
