/*
 * Gives a plot its mouse tools and turns a drawn outline into requests about lines. Either picker
 * ends in the same path: the outline becomes a polygon, the polygon a set of line keys, and a menu
 * choice a signal carrying that set. One picker is current at a time and is replaced when the mode
 * changes. The free functions at the end place lines and the scope's face in a vertical section.
 */
#include "processing/ui/views/PPlotViewWidget.h"

#include "processing/ui/views/PContextMenu.h"
#include "processing/ui/views/PPlotMagnifier.h"
#include "processing/ui/views/PPlotPolygonPicker.h"
#include "processing/ui/views/PPlotRectanglePicker.h"
#include "widgets/Measures.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QAbstractButton>
#include <qwt_plot.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_shapeitem.h>

#include <cmath>

PPlotViewWidget::PPlotViewWidget(QWidget* parent)
    : PViewWidget(parent)
{
}

void PPlotViewWidget::setUpPlotTools(QwtPlot* plot, QAbstractButton* rectangle, QAbstractButton* polygon,
                                     QAbstractButton* help)
{
    m_plot = plot;
    // The canvas owns its tools.
    m_panner = new QwtPlotPanner(plot->canvas());
    m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
    m_magnifier = new PPlotMagnifier(plot->canvas());
    connect(rectangle, &QAbstractButton::clicked, this, [this](bool checked) {
        if (checked)
            setSelectionMode(false);
    });
    connect(polygon, &QAbstractButton::clicked, this, [this](bool checked) {
        if (checked)
            setSelectionMode(true);
    });
    connectHelp(help, this);
    // The click runs the handler connected above, which creates the first picker. It has to follow
    // the connections and the setting of m_plot, whose canvas that handler uses.
    rectangle->click();
}

void PPlotViewWidget::setSelectionMode(bool polygon)
{
    if (m_plotPicker)
        m_plotPicker->deleteLater(); // It may be the sender of the selection that got us here.
    if (polygon) {
        auto* picker = new PPlotPolygonPicker(m_plot->canvas());
        connect(picker, qOverload<const QVector<QPointF>&>(&QwtPlotPicker::selected), this,
                [this](const QVector<QPointF>& corners) { select(QPolygonF(corners)); });
        m_plotPicker = picker;
    } else {
        auto* picker = new PPlotRectanglePicker(m_plot->canvas());
        connect(picker, qOverload<const QRectF&>(&QwtPlotPicker::selected), this, [this](const QRectF& rect) {
            // The first corner is repeated at the end, so the rectangle is a closed outline like
            // one drawn corner by corner.
            select(QPolygonF(
                {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()}));
        });
        m_plotPicker = picker;
    }
}

QSet<quint32> PPlotViewWidget::linesInside(const QPolygonF& polygon) const
{
    // Corners and points go through the same mapping, so both are compared in one coordinate
    // space.
    QPolygonF outline;
    outline.reserve(polygon.size());
    for (const QPointF& corner : polygon)
        outline << selectionPosition(corner);
    const QRectF box = outline.boundingRect();
    QSet<quint32> lxs;
    for (const auto& [lx, position] : selectablePoints()) {
        const QPointF point = selectionPosition(position);
        // The bounding box rejects far points cheaply before the full polygon test, which matters
        // with many lines.
        if (box.contains(point) && outline.containsPoint(point, Qt::OddEvenFill))
            lxs.insert(lx);
    }
    return lxs;
}

void PPlotViewWidget::select(const QPolygonF& polygon)
{
    // The keys are gathered before the menu opens, so the request names the lines that were inside
    // when the outline was finished.
    const QSet<quint32> lxs = linesInside(polygon);
    if (lxs.isEmpty())
        return;
    PContextMenu menu;
    switch (PContextMenu::execAtCursor(&menu)) {
    case PContextMenu::Disable:
        emit s_enable(lxs, false);
        break;
    case PContextMenu::Mark:
        emit s_mark(lxs, true);
        break;
    case PContextMenu::Unmark:
        emit s_mark(lxs, false);
        break;
    case PContextMenu::Copy:
        emit s_copy(lxs);
        break;
    default:
        break;
    }
}

// Projects the offset from the corner onto the edge direction. At 0 degrees the result is dx, at
// 90 practically dy; a point behind the corner gives a negative distance.
float scopeDistance(const QVector3D& focus, float x0, float y0, float angle)
{
    const float dx = focus.x() - x0;
    const float dy = focus.y() - y0;
    const float theta = angle * 3.1415927f / 180;
    const auto c = float(std::cos(double(theta)));
    const auto s = float(std::sin(double(theta)));
    return c * dx + s * dy;
}

QPolygonF scopeFace(const PScope& scope)
{
    const double top = scope.zPosition();
    const double bottom = double(scope.zPosition() + scope.zSize());
    const double length = scope.xSize();
    return QPolygonF({{0, top}, {length, top}, {length, bottom}, {0, bottom}, {0, top}});
}

QwtPlotShapeItem* newScopeShapeItem(QwtPlot* plot)
{
    auto* item = new QwtPlotShapeItem(QString()); // The plot owns its items.
    // An eighth of the check-box height, rounded: 13 gives 1.625 and so 2 pixels.
    const int width = int(std::floor(float(checkBoxHeight()) * 0.125f + 0.5f));
    item->setPen(QPen(QBrush(Qt::lightGray), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    item->attach(plot);
    return item;
}
