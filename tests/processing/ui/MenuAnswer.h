#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>

/// Chooses the entry of that index in the next pop-up menu, or dismisses it with Escape for -1. Call it just
/// before the code that runs the menu: the answer is queued, so it comes from inside the menu's own loop.
inline void answerMenu(int index)
{
    QMetaObject::invokeMethod(
        qApp,
        [index] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (index < 0)
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                QTest::mouseClick(menu, Qt::LeftButton, {},
                                  menu->actionGeometry(menu->actions().at(index)).center());
        },
        Qt::QueuedConnection);
}
