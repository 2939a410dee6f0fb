#pragma once

#include "link/protocol/SReportListener.h"
#include "ui_SHubsCentralWidget.h"
#include "widgets/CentralWidget.h"

/// Chooses how many hubs of the multi-hub link the instrument uses. The program counts the hubs only once the
/// instrument has taken the number, so that no screen offers a hub that the instrument does not switch.
class SHubsCentralWidget : public CentralWidget, private Ui::SHubsCentralWidget, public SReportListener
{
    Q_OBJECT

public:
    explicit SHubsCentralWidget(QWidget* parent = nullptr);

    void onHubsReport(const HubsReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

private:
    void apply();
    void showCount();

    quint8 m_sentCount = 0; ///< The number the instrument is asked to take; 0 while none is asked.
};
