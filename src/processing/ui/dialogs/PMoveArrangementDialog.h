#pragma once

#include "ui_PMoveArrangementDialog.h"

#include <QDialog>

/// Asks for the offsets by which every electrode of an arrangement moves, in metres.
class PMoveArrangementDialog : public QDialog, private Ui::PMoveArrangementDialog
{
    Q_OBJECT

public:
    explicit PMoveArrangementDialog(QWidget* parent = nullptr);

    float xOffset() const { return float(m_xDoubleSpinBox->value()); }
    float yOffset() const { return float(m_yDoubleSpinBox->value()); }
};
