/*
 * Sets up a message box in the constructor and wraps it in calls that block until the user
 * answers.
 */
#include "widgets/dialogs/MsgBox.h"

#include "widgets/NotificationSound.h"
#include "widgets/Style.h"

MsgBox::MsgBox(const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(NoIcon, QString(), QString(), buttons, parent)
{
    // Set before the text, so that tags in it are shown as they stand from the start.
    setTextFormat(Qt::PlainText);
    setText(text);
    setUpMessageBox(this);
    NotificationSound::instance()->play();
}

void showMessage(const QString& text)
{
    MsgBox(text, MsgBox::Ok).exec();
}

bool askYesNo(const QString& question)
{
    // Escape counts as No.
    return MsgBox(question, MsgBox::Yes | MsgBox::No).exec() == MsgBox::Yes;
}

QMessageBox::StandardButton askYesNoCancel(const QString& question)
{
    const int answer = MsgBox(question, MsgBox::Yes | MsgBox::No | MsgBox::Cancel).exec();
    return answer == MsgBox::Yes || answer == MsgBox::No ? MsgBox::StandardButton(answer) : MsgBox::Cancel;
}
