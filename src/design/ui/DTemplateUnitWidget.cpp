/*
 * Edits one template unit on a grid with spacings as rows and levels as columns. Releasing the
 * mouse toggles the selected cells, and a cell that gives no quadripole on this base can't be
 * checked. The checked cells live in m_checked, mirrored by a mark and a colour on each item, and
 * setCellChecked() keeps the three in step. They reach m_templateUnit only when templateUnit() is
 * called, so users of the unit must go through it. The calculations are done by free functions of
 * the same names, to which the members add the base and the unit.
 */
#include "design/ui/DTemplateUnitWidget.h"

#include "compiler/Array.h"
#include "core/Numeric.h"
#include "design/data/Generation.h"
#include "design/ui/DConfigureDialog.h"
#include "design/ui/DTableWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <cmath>

namespace {

// Holds the checked mark as item data, apart from Qt's own check state, which would draw a box in
// the cell.
constexpr int checkedRole = Qt::UserRole;
constexpr double checkedAlpha = 0.666;

/// A grid cell that knows its (spacing, level) and asks the editor for its tooltip only when it is shown:
/// the factors of all cells would take long to compute and be looked at rarely.
class DCellItem : public QTableWidgetItem
{
public:
    DCellItem(const DTemplateUnitWidget* editor, const SpacingLevel& cell)
        : m_editor(editor)
        , m_cell(cell)
    {
        setTextAlignment(Qt::AlignCenter);
        setData(checkedRole, false);
    }

    QVariant data(int role) const override
    {
        if (role == Qt::ToolTipRole)
            return m_editor->cellToolTip(m_cell);
        return QTableWidgetItem::data(role);
    }

    const SpacingLevel& cell() const { return m_cell; }

private:
    // Not owned. The item calls back into the editor for its tooltip, so the editor has to be
    // alive whenever an item is shown.
    const DTemplateUnitWidget* m_editor;
    SpacingLevel m_cell;
};

const SpacingLevel& cellOf(const QTableWidgetItem* item)
{
    // The cast holds because the editor's constructor fills every position of the grid with a
    // DCellItem.
    return static_cast<const DCellItem*>(item)->cell();
}

QVector3D onSurface(float x)
{
    return QVector3D(x, 0, 0);
}

} // namespace

DTemplateUnitWidget::DTemplateUnitWidget(const DTemplateBase* templateBase, const DTemplateUnit& templateUnit,
                                         QWidget* parent)
    : QWidget(parent)
    , m_templateBase(templateBase)
    , m_templateUnit(templateUnit)
    , m_tableWidget(new DTableWidget(DTemplateUnit::spacingCount, DTemplateUnit::levelCount, this))
{
    Q_CHECK_PTR(templateBase);
    setupUi(this);
    styleLabel(m_levelTextLabel, true, false, Qt::AlignCenter, Qt::green);
    styleLabel(m_spacingTextLabel, true, true, Qt::AlignCenter, Qt::green);
    styleLabel(m_guideLabel, true, false, Qt::AlignCenter, Qt::gray);
    gridLayout->addWidget(m_tableWidget, 1, 1);

    for (int row = 0; row < DTemplateUnit::spacingCount; ++row) {
        for (int column = 0; column < DTemplateUnit::levelCount; ++column) {
            // Cells count from 1 and table positions from 0: the top left item is spacing 1, level
            // 1.
            const SpacingLevel cell(quint8(row + 1), quint8(column + 1));
            auto* item = new DCellItem(this, cell);
            // With no place for a result, this only asks whether the cell gives a quadripole.
            if (!makeQuadripole(cell, nullptr, true)) {
                item->setForeground(Qt::gray);
                item->setText("x");
            }
            m_tableWidget->setItem(row, column, item);
        }
    }
    // A file may hold cells beyond the grid; they have no place in it and are dropped.
    for (const SpacingLevel& cell : templateUnit.spacingsLevels()) {
        // Set directly, not through toggleCell(): loading sends no s_modified, and a cell of the
        // file is shown as checked even if it gives no quadripole on this base. It can still be
        // unchecked.
        if (QTableWidgetItem* item = cellItem(cell))
            setCellChecked(item, true);
    }
    m_guideLabel->setText(Array::scheme(templateUnit.arrayType(), templateUnit.reciprocal()));

    connect(m_tableWidget, &DTableWidget::s_selection, this, &DTemplateUnitWidget::toggleSelection);
    connectHelp(m_helpToolButton, this);
    connect(m_configurePushButton, &QPushButton::clicked, this, &DTemplateUnitWidget::configure);
    connect(m_clearPushButton, &QPushButton::clicked, this, &DTemplateUnitWidget::clear);
    connect(m_plotPushButton, &QPushButton::clicked, this, &DTemplateUnitWidget::plot);
}

// Not const, because it first copies the checked cells into the unit. The reference shows later
// changes of the grid only after another call.
const DTemplateUnit& DTemplateUnitWidget::templateUnit()
{
    m_templateUnit.setSpacingsLevels(m_checked);
    return m_templateUnit;
}

bool DTemplateUnitWidget::makeQuadripole(const SpacingLevel& cell, DQuadripole* out, bool xabymn) const
{
    // The leading colons are needed: inside the class the member hides the free function of the
    // same name.
    return ::makeQuadripole(*m_templateBase, m_templateUnit.arrayType(), m_templateUnit.reciprocal(), cell,
                            out, xabymn);
}

void DTemplateUnitWidget::quadripolePositions(const DQuadripole& quadripole, float& xa, float& xb, float& xm,
                                              float& xn) const
{
    ::quadripolePositions(*m_templateBase, quadripole, xa, xb, xm, xn);
}

void DTemplateUnitWidget::rollAlong(const DQuadripole& quadripole, QVector<DQuadripole>& out) const
{
    ::rollAlong(*m_templateBase, quadripole, out);
}

QStringList DTemplateUnitWidget::scheduleSection(bool xabymn, bool withHub)
{
    return ::scheduleSection(*m_templateBase, templateUnit(), xabymn, withHub);
}

// The size of the geometric factor as a whole number: -18.85 is shown as 19. A cell without a
// quadripole gets an empty text, for which Qt shows no tooltip.
QString DTemplateUnitWidget::cellToolTip(const SpacingLevel& cell) const
{
    DQuadripole quadripole;
    if (!makeQuadripole(cell, &quadripole, true))
        return {};
    float x[4];
    quadripolePositions(quadripole, x[0], x[1], x[2], x[3]);
    const float factor = geometricFactor(onSurface(x[0]), onSurface(x[1]), onSurface(x[2]), onSurface(x[3]));
    // Some arrays have a negative factor in their A, B, M, N order; the operator wants its size.
    return QStringLiteral("%1").arg(std::llround(std::abs(factor)));
}

// Spacing 3, level 2 is row 2, column 1. Outside the grid the table returns null, which callers
// test when the cell comes from a file.
QTableWidgetItem* DTemplateUnitWidget::cellItem(const SpacingLevel& cell) const
{
    return m_tableWidget->item(cell.first - 1, cell.second - 1);
}

bool DTemplateUnitWidget::isCellChecked(const QTableWidgetItem* item) const
{
    return item->data(checkedRole).toBool();
}

void DTemplateUnitWidget::setCellChecked(QTableWidgetItem* item, bool checked)
{
    QColor color = checked ? spacingColor(cellOf(item).first) : QColor(Qt::transparent);
    if (checked)
        color.setAlphaF(checkedAlpha);
    item->setBackground(color);
    item->setData(checkedRole, checked);
    if (checked)
        m_checked.insert(cellOf(item));
    else
        m_checked.remove(cellOf(item));
}

bool DTemplateUnitWidget::toggleCell(QTableWidgetItem* item)
{
    const bool checked = isCellChecked(item);
    // Only checking is refused. A checked cell can always be cleared, even one that gives no
    // quadripole.
    if (!checked && !makeQuadripole(cellOf(item), nullptr, true))
        return false;
    setCellChecked(item, !checked);
    emit s_modified();
    return true;
}

void DTemplateUnitWidget::setAllUnchecked()
{
    // Runs over a copy, because setCellChecked() removes cells from m_checked during the loop.
    for (const SpacingLevel& cell : QSet<SpacingLevel>(m_checked)) {
        if (QTableWidgetItem* item = cellItem(cell))
            setCellChecked(item, false);
    }
    m_checked.clear();
}

void DTemplateUnitWidget::toggleSelection()
{
    const QList<QTableWidgetItem*> selected = m_tableWidget->selectedItems();
    // Each cell is toggled by itself, so a selection across checked and unchecked cells swaps
    // them.
    for (QTableWidgetItem* item : selected)
        toggleCell(item);
    // Left selected, these cells would be toggled again at the next release of the mouse.
    m_tableWidget->clearSelection();
    m_guideLabel->setFocus();
}

// Replaces the checked cells with those of the dialog; earlier ones are not kept. toggleCell()
// already reports each cell it sets, so the signal at the end is only for the case where none was
// set and the old cells are gone.
void DTemplateUnitWidget::configure()
{
    DConfigureDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QSet<SpacingLevel> before = m_checked;
    setAllUnchecked();
    bool toggled = false;
    for (const SpacingLevel& cell : dialog.spacingsLevels())
        toggled |= toggleCell(cellItem(cell));
    // Cells that were only cleared are a change too.
    if (!toggled && m_checked != before)
        emit s_modified();
}

void DTemplateUnitWidget::clear()
{
    if (!askYesNo(tr("Clear all?")))
        return;
    // Noted before clearing, so that clearing an empty grid does not mark the template as
    // modified.
    const bool hadChecked = !m_checked.isEmpty();
    setAllUnchecked();
    if (hadChecked)
        emit s_modified();
}

void DTemplateUnitWidget::plot()
{
    const DPlotData data = plotData(*m_templateBase, templateUnit());
    if (data.colorsPseudoPositions.isEmpty())
        showMessage(tr("No data to plot"));
    else
        emit s_plot(m_templateUnit.name(), data.electrodesPositions, data.colorsPseudoPositions);
}
