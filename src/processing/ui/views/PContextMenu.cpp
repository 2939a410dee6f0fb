/*
 * Fills the menu in the order that the Action values number, and turns a chosen action into its
 * index.
 */
#include "processing/ui/views/PContextMenu.h"

#include "widgets/Measures.h"

#include <QCursor>

PContextMenu::PContextMenu(QWidget* parent)
    : QMenu(parent)
{
    addAction(tr("Disable"));
    addAction(tr("Mark"));
    addAction(tr("Unmark"));
    addAction(tr("Copy"));
}

int PContextMenu::execAtCursor(QMenu* menu)
{
    Q_CHECK_PTR(menu);
    const int offset = checkBoxHeight() / 3;
    // The menu's corner goes up and left of the cursor, which puts the cursor inside the menu: a
    // check box height of 18 gives 6 pixels each way.
    const QAction* chosen = menu->exec(QCursor::pos() - QPoint(offset, offset));
    return chosen ? menu->actions().indexOf(const_cast<QAction*>(chosen)) : -1;
}
