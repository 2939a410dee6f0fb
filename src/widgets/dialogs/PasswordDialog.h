#pragma once

#include "ui_PasswordDialog.h"

#include <QDialog>

/// The keypad that guards the engineering tools. It is accepted as soon as the last eight keys are the access
/// code of the settings store; unless that is eight digits, nothing unlocks.
class PasswordDialog : public QDialog, private Ui::PasswordDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    /// Whether the code has been entered in this run.
    static bool isUnlocked();

private:
    void keyPressed(const QString& caption);

    QString m_lastKeys;
    QString m_accessCode;
};
