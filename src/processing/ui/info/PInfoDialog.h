#pragma once

#include "ui_PInfoDialog.h"

#include <QDialog>

class PArrangement;

/// How a data group was measured, read only: its electrodes with their last test, its measuring settings,
/// and the instrument, schedule, errors and GPS fix.
class PInfoDialog : public QDialog, private Ui::PInfoDialog
{
    Q_OBJECT

public:
    explicit PInfoDialog(const PArrangement& arrangement, QWidget* parent = nullptr);
};
