#pragma once

#include "session/data/wl/SWlConfiguration.h"
#include "ui_SWlConfiguration1CentralWidget.h"
#include "widgets/CentralWidget.h"

/// The logging cable of a new well-logging session: its electrodes, their spacing and the depth of electrode
/// 1 at the start. The choices are remembered for the next session.
class SWlConfiguration1CentralWidget : public CentralWidget, private Ui::SWlConfiguration1CentralWidget
{
    Q_OBJECT

public:
    explicit SWlConfiguration1CentralWidget(QWidget* parent = nullptr);

signals:
    void s_wlConfiguration1(SWlConfiguration wlConfiguration);

private:
    void next();
};
