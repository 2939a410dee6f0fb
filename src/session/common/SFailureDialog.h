#pragma once

#include "ui_SFailureDialog.h"

#include <QDialog>

/// Asks, after a measuring step failed, whether to skip the step, try it again or stop. It only records the
/// answer; the measuring loop applies it.
class SFailureDialog : public QDialog, private Ui::SFailureDialog
{
    Q_OBJECT

public:
    enum Choice : int { Skip = 0, Retry = 1, Stop = 2 };

    explicit SFailureDialog(QWidget* parent = nullptr);

    /// Stop until a button is pressed, so that closing the dialog stops too.
    int choice() const { return m_choice; }

private:
    void choose(Choice choice);

    int m_choice = Stop;
};
