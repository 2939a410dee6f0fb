#pragma once

#include <QColor>
#include <QHash>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QVector>
#include <qwt_plot_item.h>

/// Many filled circles of one size, each in its own colour, marked ones outlined in black: one plot item for
/// all the points of a view, however many lines the project has. A point without a colour (an invalid one:
/// its value was not measured) is a hollow black ring, which no colour scheme and no black dot of a value at
/// or below zero resembles; a marked ring is drawn thicker.
class PPointsPlotItem : public QwtPlotItem
{
public:
    struct Point
    {
        QPointF position;
        QColor color;
        bool marked = false;
    };

    static constexpr int rttiValue = Rtti_PlotUserItem + 1;

    PPointsPlotItem();

    int rtti() const override { return rttiValue; }

    void setPoints(const QVector<Point>& points);
    const QVector<Point>& points() const { return m_points; }

    /// Width and height of a point, in pixels.
    void setPointSize(int size);
    int pointSize() const { return m_pointSize; }
    void setMarkedPenWidth(int width) { m_markedPenWidth = width; }
    int markedPenWidth() const { return m_markedPenWidth; }

    QRectF boundingRect() const override;
    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

private:
    QVector<Point> m_points;
    /// One drawn dot per colour and mark: a hundred thousand points are then as many copies of a pixmap.
    mutable QHash<QPair<QRgb, int>, QPixmap> m_dots; ///< By colour and look (marked, hollow).
    QRectF m_boundingRect;
    int m_pointSize = 5;
    int m_markedPenWidth = 2;
};

/// An antialiased filled circle of `size` pixels in `fill`, outlined by `pen`, on a transparent square
/// pixmap a little larger than the circle. Centre it on the point it stands for.
QPixmap dotPixmap(const QColor& fill, const QPen& pen, int size, qreal devicePixelRatio);
