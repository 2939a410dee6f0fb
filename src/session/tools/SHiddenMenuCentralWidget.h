#pragma once

#include "session/tools/SHiddenSettings.h"
#include "ui_SHiddenMenuCentralWidget.h"
#include "widgets/CentralWidget.h"

/// The service menu: one button per service test.
class SHiddenMenuCentralWidget : public CentralWidget, private Ui::SHiddenMenuCentralWidget
{
    Q_OBJECT

public:
    explicit SHiddenMenuCentralWidget(QWidget* parent = nullptr);

signals:
    void s_hiddenSettings(SHiddenSettings hiddenSettings);
};
