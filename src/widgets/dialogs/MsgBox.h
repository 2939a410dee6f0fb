#pragma once

#include <QMessageBox>

/// The one message and question box: no icon, no title, and the notification sound when it is made. Its text
/// is never taken for markup, because it often quotes a file or the instrument.
class MsgBox : public QMessageBox
{
    Q_OBJECT

public:
    MsgBox(const QString& text, StandardButtons buttons, QWidget* parent = nullptr);
};

/// Runs a box with OK.
void showMessage(const QString& text);

/// Runs a box with Yes and No; true for Yes.
bool askYesNo(const QString& question);

/// Runs a box with Yes, No and Cancel. Anything but Yes and No counts as Cancel.
QMessageBox::StandardButton askYesNoCancel(const QString& question);
