#pragma once

#include "ui_SettingsCentralWidget.h"
#include "widgets/CentralWidget.h"

/// Edits the operator's preferences. OK applies them at once; going back changes nothing.
class SettingsCentralWidget : public CentralWidget, private Ui::SettingsCentralWidget
{
    Q_OBJECT

public:
    explicit SettingsCentralWidget(QWidget* parent = nullptr);

private:
    void apply();
};
