#pragma once

#include "processing/ui/views/PViewWidget.h"
#include "ui_PTableViewWidget.h"

class PLinesTableModel;
class QMenu;

/// The Table tab: one row per line that is active and inside the scope, one column per line attribute. The
/// operator chooses the columns, sorts the rows, shows only the marked lines, and acts on the selected rows
/// through the context menu. The row order stays that of the last sort whatever the data does.
class PTableViewWidget : public PViewWidget, private Ui::PTableViewWidget
{
    Q_OBJECT

public:
    explicit PTableViewWidget(QWidget* parent = nullptr);

    void setData(PData data) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyHeaders();
    void sort();
    void chooseHeaders();

    /// The selected lines whose flag (MA or EN) equals `flag`.
    QSet<quint32> selectedLines(int flagColumn, bool flag) const;
    QList<int> selectedRows() const;

    PLinesTableModel* m_model;
    QMenu* m_contextMenu;
    QAction* m_signalsAction;
    bool m_filled = false;
};
