#pragma once

#include "ui_RenameDialog.h"

#include <QDialog>

/// Asks for a new name. It is not accepted while the name is empty or holds a line break or a control
/// character; blanks and every other character are taken as typed.
class RenameDialog : public QDialog, private Ui::RenameDialog
{
    Q_OBJECT

public:
    explicit RenameDialog(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_lineEdit->text(); }

private:
    void acceptText();
};
