#pragma once

#include "ui_PTurnArrangementDialog.h"

#include <QDialog>

/// Asks which coordinate of an arrangement is turned round.
class PTurnArrangementDialog : public QDialog, private Ui::PTurnArrangementDialog
{
    Q_OBJECT

public:
    explicit PTurnArrangementDialog(QWidget* parent = nullptr);

    bool isXPositions() const { return m_xPositionsRadioButton->isChecked(); }
};
