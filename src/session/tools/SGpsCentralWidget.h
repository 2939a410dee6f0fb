#pragma once

#include "ui_SGpsCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QGeoPositionInfo>

class SGpsDataWidget;

/// The live GPS fix, for as long as the screen is open.
class SGpsCentralWidget : public CentralWidget, private Ui::SGpsCentralWidget
{
    Q_OBJECT

public:
    explicit SGpsCentralWidget(QWidget* parent = nullptr);
    ~SGpsCentralWidget() override;

private:
    void on_geoPosition(const QGeoPositionInfo& geoPosition);

    SGpsDataWidget* m_gpsDataWidget;
};
