#pragma once

#include "ui_DEstimateDurationDialog.h"

#include <QDialog>

/// Tells how long a schedule of so many measuring steps takes with the pulse, pause and stackings chosen,
/// and remembers the choice when closed with OK.
class DEstimateDurationDialog : public QDialog, private Ui::DEstimateDurationDialog
{
    Q_OBJECT

public:
    explicit DEstimateDurationDialog(int stepCount, QWidget* parent = nullptr);

private:
    void showEstimate();
    void storeChoices();

    int m_stepCount;
};
