#pragma once

#include "ui_DArrayTypeDialog.h"

#include <QDialog>

/// Asks for the array of a new template unit, and whether it is measured reciprocally.
class DArrayTypeDialog : public QDialog, private Ui::DArrayTypeDialog
{
    Q_OBJECT

public:
    explicit DArrayTypeDialog(QWidget* parent = nullptr);

    /// One of Array::Type.
    int arrayType() const { return m_arrayTypeComboBox->currentIndex(); }
    bool reciprocal() const { return m_reciprocalCheckBox->isChecked(); }

private:
    void onArrayTypeChanged();
};
