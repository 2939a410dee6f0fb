#pragma once

#include "ui_PHeadersDialog.h"

#include <QDialog>
#include <QMap>

class QCheckBox;

/// Asks which line attributes the table shows. The choice is kept in the store "PHeadersDialog", one flag per
/// attribute under its id in decimal; the table reads it from there.
class PHeadersDialog : public QDialog, private Ui::PHeadersDialog
{
    Q_OBJECT

public:
    explicit PHeadersDialog(QWidget* parent = nullptr);

    /// Refuses a choice without any column.
    void accept() override;

private:
    QMap<int, QCheckBox*> m_headersCheckBoxes;
};
