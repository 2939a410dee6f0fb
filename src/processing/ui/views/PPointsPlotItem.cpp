/*
 * Draws all points of a view by stamping cached pixmaps instead of painting each circle. New
 * points replace the old ones and refresh the bounding rectangle that autoscaling reads. Drawing
 * maps each point to the canvas, skips those out of sight and looks up its dot by colour and look,
 * rendering it only when first needed.
 */
#include "processing/ui/views/PPointsPlotItem.h"

#include <QPainter>
#include <qwt_scale_map.h>

#include <cmath>

namespace {

constexpr int maximumDots = 4096;
constexpr int markedLook = 1;
constexpr int hollowLook = 2;
constexpr qreal hollowPenWidth = 1; // px

} // namespace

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
    // The cache key holds colour and look but no size, so dots of the old size would otherwise be
    // found again.
    m_dots.clear();
    itemChanged();
}

QRectF PPointsPlotItem::boundingRect() const
{
    return m_boundingRect;
}

void PPointsPlotItem::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& canvasRect) const
{
    // The margin keeps a point whose centre lies just outside the canvas but whose edge still
    // reaches into it.
    const QRectF visible = canvasRect.adjusted(-m_pointSize, -m_pointSize, m_pointSize, m_pointSize);
    const QPen markedPen(Qt::black, m_markedPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (m_dots.size() > maximumDots)
        m_dots.clear(); // colours of earlier deliveries
    for (const Point& point : m_points) {
        const QPointF centre(xMap.transform(point.position.x()), yMap.transform(point.position.y()));
        if (!visible.contains(centre))
            continue;
        const bool hollow = !point.color.isValid();
        // The two looks are separate bits, so a marked ring has look 3. Rings use colour 0 in the
        // key and therefore share one pixmap per mark state.
        const int look = (point.marked ? markedLook : 0) | (hollow ? hollowLook : 0);
        const auto key = qMakePair(hollow ? QRgb(0) : point.color.rgba(), look);
        auto dot = m_dots.constFind(key);
        if (dot == m_dots.constEnd()) {
            QPen pen = point.marked ? markedPen : QPen(Qt::NoPen);
            if (hollow && !point.marked)
                pen = QPen(Qt::black, hollowPenWidth);
            dot = m_dots.insert(
                key, dotPixmap(hollow ? QColor(Qt::transparent) : point.color, pen, m_pointSize, ratio));
        }
        // Pixmap sizes are in device pixels: 14 at a ratio of 2 is 7 here, the unit in which the
        // centre is given.
        const QSizeF size = dot->size() / dot->devicePixelRatioF();
        painter->drawPixmap(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2), *dot);
    }
}

QPixmap dotPixmap(const QColor& fill, const QPen& pen, int size, qreal devicePixelRatio)
{
    // Leaves room for the pen on both sides and one pixel of margin for smoothed edges: size 5
    // with a pen of 2 gives 5 + 4 + 2 = 11, without a pen 7.
    const int side = size + 2 * int(std::ceil(pen.style() == Qt::NoPen ? 0 : pen.widthF())) + 2;
    QPixmap pixmap(QSize(side, side) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF((side - size) / 2.0, (side - size) / 2.0, size, size));
    return pixmap;
}
