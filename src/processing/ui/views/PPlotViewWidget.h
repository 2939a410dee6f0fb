#pragma once

#include "processing/ui/views/PViewWidget.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QPolygonF>

class PPlotMagnifier;
class QAbstractButton;
class QwtPlot;
class QwtPlotPanner;
class QwtPlotPicker;
class QwtPlotShapeItem;

/// Base of the projection, sounding and profiling views: a plot panned with the middle button and zoomed
/// with the wheel, and a rectangle or polygon drawn with the left button that selects the points inside it.
/// A selection of at least one point opens the menu at the cursor, whose choice becomes a request to disable,
/// mark, unmark or copy those lines. The views never change the data themselves.
class PPlotViewWidget : public PViewWidget
{
    Q_OBJECT

public:
    /// Line key and position, in the plot's coordinates.
    using Points = QList<QPair<quint32, QPointF>>;

    QwtPlot* plot() const { return m_plot; }
    /// The current selection tool.
    QwtPlotPicker* picker() const { return m_plotPicker; }
    PPlotMagnifier* magnifier() const { return m_magnifier; }

    /// The lines whose points lie inside `polygon` (plot coordinates), by the odd-even rule.
    QSet<quint32> linesInside(const QPolygonF& polygon) const;

protected:
    explicit PPlotViewWidget(QWidget* parent = nullptr);

    /// Call once, after the form is set up and the plot made: adds panner and magnifier to the plot, the
    /// selection modes to the two buttons, the help page to `help`, and starts with the rectangle.
    void setUpPlotTools(QwtPlot* plot, QAbstractButton* rectangle, QAbstractButton* polygon,
                        QAbstractButton* help);

    /// The points that a selection can take: those drawn at the last delivery.
    virtual const Points& selectablePoints() const = 0;

    /// Where a plot position lies for the containment test: the position in a linear scale of each axis, so
    /// that straight edges drawn on a logarithmic axis enclose what they seem to.
    virtual QPointF selectionPosition(const QPointF& position) const { return position; }

private:
    void setSelectionMode(bool polygon);
    void select(const QPolygonF& polygon);

    QwtPlot* m_plot = nullptr;
    QwtPlotPicker* m_plotPicker = nullptr;
    QwtPlotPanner* m_panner = nullptr;
    PPlotMagnifier* m_magnifier = nullptr;
};

/// The coordinate of `focus` along the scope's x edge, from its origin corner (x0, y0); `angle` in degrees.
float scopeDistance(const QVector3D& focus, float x0, float y0, float angle);

/// The outline of the scope's face in (distance, pseudo-depth): from the origin along the x edge, down its
/// depth and back.
QPolygonF scopeFace(const PScope& scope);

/// A light grey outline for scopeFace(), a little wider than a grid line, attached to `plot`.
QwtPlotShapeItem* newScopeShapeItem(QwtPlot* plot);
