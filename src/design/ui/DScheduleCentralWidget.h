#pragma once

#include "session/data/eri/SEriData.h"
#include "ui_DScheduleCentralWidget.h"
#include "widgets/CentralWidget.h"

/// A compiled ERI schedule as the instrument will measure it, with its duration estimate.
class DScheduleCentralWidget : public CentralWidget, private Ui::DScheduleCentralWidget
{
    Q_OBJECT

public:
    explicit DScheduleCentralWidget(const SEriData& compiledSchedule, QWidget* parent = nullptr);

private:
    void estimateDuration();

    int m_stepCount = 0;
};
