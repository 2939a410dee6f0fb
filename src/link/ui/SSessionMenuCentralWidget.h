#pragma once

#include "ui_SSessionMenuCentralWidget.h"
#include "widgets/CentralWidget.h"

/// The menu of a connected instrument: its tools, and starting or continuing the five kinds of session.
/// Each button only says which was chosen. Building the menu initialises the instrument, so that happens
/// once per connection. With the service marker it passes straight on to the service menu.
class SSessionMenuCentralWidget : public CentralWidget, private Ui::SSessionMenuCentralWidget
{
    Q_OBJECT

public:
    explicit SSessionMenuCentralWidget(QWidget* parent = nullptr);

    void activate() override;

signals:
    void s_hidden();
    void s_hubs();
    void s_systemTools();
    void s_instrumentStatus();
    void s_gps();
    void s_devicesList();
    void s_testElectrodes();
    void s_testSettings();
    void s_startEriSession();
    void s_continueEriSession();
    void s_startVesSession();
    void s_continueVesSession();
    void s_startWlSession();
    void s_continueWlSession();
    void s_startSpSession();
    void s_continueSpSession();
    void s_startCrpSession();
    void s_continueCrpSession();
};
