#pragma once

#include "support/Bytes.h"

#include <QWidget>

#include <functional>

/// The child of that name and type; a visible one when there are several. Ends the test program without one.
template <class Widget = QWidget>
Widget& child(const QWidget& parent, const QString& name = {})
{
    const QList<Widget*> found = parent.findChildren<Widget*>(name);
    if (found.isEmpty())
        qFatal("%s has no %s named %s", parent.metaObject()->className(),
               Widget::staticMetaObject.className(), qPrintable(name));
    for (Widget* widget : found) {
        if (widget->isVisible())
            return *widget;
    }
    return *found.first();
}

/// Clicks a button with the mouse. Fails the test when an operator could not: it is hidden or disabled.
void click(const QWidget& parent, const QString& buttonName);

/// Selects the item with that text in a combo box.
void choose(const QWidget& parent, const QString& comboBoxName, const QString& itemText);

/// Replaces the text of a line edit.
void enter(const QWidget& parent, const QString& lineEditName, const QString& text);

/// Runs the event loop until `condition` holds; false when it still does not after a generous while.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 60000);

/// Handles the events that are due, deferred deletions included.
void settle();

/// Saves a picture of the widget's window when OMBREL_SCREENSHOTS names a directory.
void screenshot(QWidget& widget);
