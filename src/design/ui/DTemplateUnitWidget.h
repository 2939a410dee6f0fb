#pragma once

#include "design/data/DQuadripole.h"
#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"
#include "ui_DTemplateUnitWidget.h"

#include <QColor>
#include <QPointF>
#include <QVector>
#include <QWidget>

class DTableWidget;
class QTableWidgetItem;

/// The editor of one template unit: its spacing-level grid, in which only cells whose quadripole fits on the
/// line can be checked. Cells that do not fit show "x"; the others tell their geometric factor on demand.
class DTemplateUnitWidget : public QWidget, private Ui::DTemplateUnitWidget
{
    Q_OBJECT

public:
    /// `templateBase` must outlive the editor.
    DTemplateUnitWidget(const DTemplateBase* templateBase, const DTemplateUnit& templateUnit,
                        QWidget* parent = nullptr);

    /// The unit with the cells checked now.
    const DTemplateUnit& templateUnit();

    // The quadripoles of this unit on the template's line.
    bool makeQuadripole(const SpacingLevel& cell, DQuadripole* out, bool xabymn) const;
    void quadripolePositions(const DQuadripole& quadripole, float& xa, float& xb, float& xm, float& xn) const;
    void rollAlong(const DQuadripole& quadripole, QVector<DQuadripole>& out) const;
    QStringList scheduleSection(bool xabymn, bool withHub);

    /// The absolute geometric factor of a cell's quadripole, metres, rounded; empty when it does not fit.
    QString cellToolTip(const SpacingLevel& cell) const;

signals:
    void s_modified();
    void s_plot(QString title, QVector<QPointF> electrodesPositions,
                QList<QPair<QColor, QVector<QPointF>>> colorsPseudoPositions);

private:
    QTableWidgetItem* cellItem(const SpacingLevel& cell) const;
    bool isCellChecked(const QTableWidgetItem* item) const;
    void setCellChecked(QTableWidgetItem* item, bool checked);
    /// Checks a cell that fits, or unchecks it; true when it changed.
    bool toggleCell(QTableWidgetItem* item);
    void setAllUnchecked();

    void toggleSelection();
    void configure();
    void clear();
    void plot();

    const DTemplateBase* m_templateBase;
    DTemplateUnit m_templateUnit;
    DTableWidget* m_tableWidget;
    QSet<SpacingLevel> m_checked;
};
