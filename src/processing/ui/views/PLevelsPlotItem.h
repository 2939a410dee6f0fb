#pragma once

#include <QPixmap>
#include <QPolygonF>
#include <QVector>
#include <qwt_plot_item.h>

/// The profiling curves of every level as one plot item: each level a blue line through its points, each
/// point a blue dot.
class PLevelsPlotItem : public QwtPlotItem
{
public:
    static constexpr int rttiValue = Rtti_PlotUserItem + 2;

    PLevelsPlotItem();

    int rtti() const override { return rttiValue; }

    void setLevels(const QVector<QPolygonF>& levels);
    const QVector<QPolygonF>& levels() const { return m_levels; }

    QRectF boundingRect() const override;
    void draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
              const QRectF& canvasRect) const override;

private:
    QVector<QPolygonF> m_levels;
    mutable QPixmap m_dot; ///< drawn once, copied to every point
    QRectF m_boundingRect;
};
