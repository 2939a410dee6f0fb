#pragma once

#include "session/data/SEriSettings.h"
#include "ui_STestSettingsCentralWidget.h"
#include "widgets/CentralWidget.h"

class SSettingsWidget;
class STestSettingsWidget;

/// A trial measurement with the settings that the instrument has just taken, which can be changed beside it.
class STestSettingsCentralWidget : public CentralWidget, private Ui::STestSettingsCentralWidget
{
    Q_OBJECT

public:
    explicit STestSettingsCentralWidget(const SEriSettings& eriSettings, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    STestSettingsWidget* m_testSettingsWidget;
    SSettingsWidget* m_settingsWidget;
};
