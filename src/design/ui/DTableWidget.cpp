/*
 * Sets up a grid of fixed square cells whose size follows the height of a check box, with rows and
 * columns numbered from 1. Editing, sorting and dragging of items are off, which leaves selecting
 * as the one thing the mouse does. When a button is released, a signal without arguments goes out,
 * and the receiver reads the selection from the table and clears it.
 */
#include "design/ui/DTableWidget.h"

#include "widgets/Measures.h"

#include <QHeaderView>

#include <cmath>

namespace {

void setUpHeader(QHeaderView* header, int cellSize)
{
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setDefaultSectionSize(cellSize);
    header->setMinimumSectionSize(cellSize);
    header->setDefaultAlignment(Qt::AlignCenter);
}

} // namespace

DTableWidget::DTableWidget(int rows, int columns, QWidget* parent)
    : QTableWidget(parent)
{
    // One and a half check boxes, rounded to whole pixels: a height of 17 gives 25.5 and so 26.
    const int cellSize = int(std::lround(checkBoxHeight() * 1.5));
    setAlternatingRowColors(true);
    setAutoScroll(false);
    setColumnCount(columns);
    setCornerButtonEnabled(false);
    setDragEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setRowCount(rows);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // In this mode a press adds to the selection or takes from it without a modifier key, so it
    // grows until someone clears it.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setSortingEnabled(false);
    setTabKeyNavigation(false);
    setWordWrap(false);

    horizontalHeader()->setFixedHeight(cellSize);
    verticalHeader()->setFixedWidth(cellSize);
    setUpHeader(horizontalHeader(), cellSize);
    setUpHeader(verticalHeader(), cellSize);
    for (int row = 0; row < rows; ++row)
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    for (int column = 0; column < columns; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 1)));
}

void DTableWidget::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    emit s_selection();
}
