#pragma once

#include "link/protocol/SReportListener.h"
#include "ui_SDevicesListCentralWidget.h"
#include "widgets/CentralWidget.h"

/// Lists the boards that the instrument knows on one hub: in blue those that answered, with their firmware
/// number, in red those that did not.
class SDevicesListCentralWidget : public CentralWidget,
                                  private Ui::SDevicesListCentralWidget,
                                  public SReportListener
{
    Q_OBJECT

public:
    explicit SDevicesListCentralWidget(QWidget* parent = nullptr);

    void onFindReport(const FindReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

private:
    void find();
};
