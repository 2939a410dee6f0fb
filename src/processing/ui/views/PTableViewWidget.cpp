/*
 * Shows the lines in a table model and turns the operator's actions on selected rows into signals
 * that carry line keys. Menu actions read the selection when they are triggered, filter it by a
 * flag and emit a request; the table itself changes only when setData() delivers the new state.
 * Column visibility lives in the settings store, from which applyHeaders() reads it at
 * construction and after the headers dialog is accepted.
 */
#include "processing/ui/views/PTableViewWidget.h"

#include "core/SettingsStore.h"
#include "processing/data/PHeaders.h"
#include "processing/ui/dialogs/PHeadersDialog.h"
#include "processing/ui/dialogs/PSortDialog.h"
#include "processing/ui/views/PLinesTableModel.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

PTableViewWidget::PTableViewWidget(QWidget* parent)
    : PViewWidget(parent)
    , m_model(new PLinesTableModel(this))
    , m_contextMenu(new QMenu(this))
{
    setupUi(this);
    setUpTableView(m_tableWidget, false);
    m_tableWidget->verticalHeader()->hide();
    m_tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableWidget->verticalHeader()->setDefaultSectionSize(checkBoxHeight());
    m_tableWidget->setModel(m_model);

    // Asks only for the lines that still have the opposite flag. With three lines selected and two
    // of them already marked, Mark requests one line; with all three marked it emits nothing. The
    // menu actions capture this lambda by value because it is local to the constructor and they
    // outlive it.
    auto emitFlag = [this](int column, bool flag, bool enable) {
        const QSet<quint32> lxs = selectedLines(column, !flag);
        if (lxs.isEmpty())
            return;
        if (enable)
            emit s_enable(lxs, flag);
        else
            emit s_mark(lxs, flag);
    };
    m_contextMenu->addAction(QIcon(":/png/Plus.png"), tr("Enable"), this,
                             [=] { emitFlag(PHeaders::Enabled, true, true); });
    m_contextMenu->addAction(QIcon(":/png/Minus.png"), tr("Disable"), this,
                             [=] { emitFlag(PHeaders::Enabled, false, true); });
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(tr("Mark"), this, [=] { emitFlag(PHeaders::Marked, true, false); });
    m_contextMenu->addAction(tr("Unmark"), this, [=] { emitFlag(PHeaders::Marked, false, false); });
    m_contextMenu->addSeparator();
    // Disabled lines in the selection are left out of the copy.
    m_contextMenu->addAction(tr("Copy"), this,
                             [this] { emit s_copy(selectedLines(PHeaders::Enabled, true)); });
    m_signalsAction = m_contextMenu->addAction(tr("Signals"), this, [this] {
        const QList<int> rows = selectedRows();
        if (!rows.isEmpty())
            emit s_signals(m_model->lineIdentifier(rows.first()));
    });

    applyHeaders();
    connect(m_sortPushButton, &QPushButton::clicked, this, &PTableViewWidget::sort);
    // The box is read only in setData(), so a click has to request an update before the rows
    // change.
    connect(m_markedOnlyCheckBox, &QCheckBox::clicked, this, &PTableViewWidget::s_update);
    connect(m_headersPushButton, &QPushButton::clicked, this, &PTableViewWidget::chooseHeaders);
    connectHelp(m_helpToolButton, this);
}

void PTableViewWidget::setData(PData data)
{
    // A selection belongs to row positions, which may stand for other lines once the model is
    // refilled.
    m_tableWidget->clearSelection();
    m_model->setLines(data.lxLines(), m_markedOnlyCheckBox->isChecked());
    // Columns are fitted once, at the first delivery with lines; later deliveries keep the widths
    // the operator has set.
    if (!m_filled && !data.lxLines().isEmpty()) {
        m_filled = true;
        m_tableWidget->resizeColumnsToContents();
    }
}

void PTableViewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Signals are shown for one line at a time, so the action needs exactly one selected row.
    m_signalsAction->setEnabled(selectedRows().size() == 1);
    m_contextMenu->exec(event->globalPos());
    event->accept();
}

void PTableViewWidget::applyHeaders()
{
    const SettingsStore store("PHeadersDialog");
    // The column number is also the settings key: column 3 is hidden if key "3" holds false. A
    // column without an entry is shown.
    for (int id = 0; id < PHeaders::Count; ++id)
        m_tableWidget->setColumnHidden(id, !store.value(QString::number(id), true).toBool());
    m_tableWidget->resizeColumnsToContents();
}

void PTableViewWidget::sort()
{
    PSortDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int id = dialog.header();
    const Qt::SortOrder order = dialog.sortOrder();
    m_model->sortBy(id, order);
    // Upwards arrow for ascending, downwards for descending. Cancelling the dialog returns
    // earlier, so the button keeps naming the sort in force.
    const QChar arrow(order == Qt::AscendingOrder ? 0x2191 : 0x2193);
    m_sortPushButton->setText(QString("%1 %2").arg(PHeaders::captions().value(id), arrow));
}

void PTableViewWidget::chooseHeaders()
{
    PHeadersDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        applyHeaders();
}

QSet<quint32> PTableViewWidget::selectedLines(int flagColumn, bool flag) const
{
    QSet<quint32> lxs;
    for (int row : selectedRows()) {
        // The flag is read through the model, and the key rather than the row is collected, so the
        // result stays valid if the rows are reordered.
        if (m_model->index(row, flagColumn).data(PLinesTableModel::flagRole).toBool() == flag)
            lxs.insert(m_model->lineIdentifier(row));
    }
    return lxs;
}

QList<int> PTableViewWidget::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_tableWidget->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model promises no order; sorted, first() is the topmost selected row.
    std::sort(rows.begin(), rows.end());
    return rows;
}
