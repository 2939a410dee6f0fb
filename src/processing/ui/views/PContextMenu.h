#pragma once

#include <QMenu>

/// The menu that the plot views open over a selection of points. The index of an action is what the views
/// act on: 0 Disable, 1 Mark, 2 Unmark, 3 Copy.
class PContextMenu : public QMenu
{
    Q_OBJECT

public:
    enum Action { Disable = 0, Mark = 1, Unmark = 2, Copy = 3 };

    explicit PContextMenu(QWidget* parent = nullptr);

    /// Runs `menu` just below and right of the mouse cursor, so the cursor rests on its first entry; returns
    /// the index of the chosen action, or -1 when it was dismissed.
    static int execAtCursor(QMenu* menu);
};
