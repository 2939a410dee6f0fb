/*
 * Keeps the levels in plot coordinates and converts them to canvas positions at each draw.
 * setLevels() also works out the bounding rectangle, which Qwt asks for when it scales the axes,
 * so drawing never has to compute it.
 */
#include "processing/ui/views/PLevelsPlotItem.h"

#include "processing/ui/views/PPointsPlotItem.h"

#include <QPainter>
#include <qwt_scale_map.h>

namespace {

constexpr int dotSize = 5; // pixels, as the symbols of the other curves

} // namespace

PLevelsPlotItem::PLevelsPlotItem()
{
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
    // Autoscaling passes over a rectangle of negative width. The one of an empty polygon, 0 by 0
    // at the origin, would instead pull zero into the axes.
    m_boundingRect = all.isEmpty() ? QRectF(1, 1, -2, -2) : all.boundingRect(); // negative: no extent
    itemChanged();
}

QRectF PLevelsPlotItem::boundingRect() const
{
    return m_boundingRect;
}

void PLevelsPlotItem::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& /*canvasRect*/) const
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The dot is redrawn when the device's pixel ratio changes, as on a move to another screen;
    // otherwise the stored one is used.
    if (m_dot.isNull() || !qFuzzyCompare(m_dot.devicePixelRatioF(), ratio))
        m_dot = dotPixmap(Qt::blue, QPen(Qt::blue), dotSize, ratio);
    // Back from device to logical pixels: a pixmap 10 wide at ratio 2 gives 2.5, the shift that
    // centres the dot on its point.
    const QSizeF half = m_dot.size() / m_dot.devicePixelRatioF() / 2;
    painter->save();
    painter->setPen(QPen(Qt::blue));
    painter->setBrush(Qt::NoBrush);
    QPolygonF line;
    for (const QPolygonF& level : m_levels) {
        // Empties the line but keeps its memory for the next level.
        line.resize(0);
        for (const QPointF& point : level)
            line << QPointF(xMap.transform(point.x()), yMap.transform(point.y()));
        painter->drawPolyline(line);
        for (const QPointF& centre : qAsConst(line))
            painter->drawPixmap(QPointF(centre.x() - half.width(), centre.y() - half.height()), m_dot);
    }
    painter->restore();
}
