#pragma once

#include "ui_PSettingsWidget.h"

#include <QWidget>

class SEriSettings;
class STimingPlotWidget;

/// The measuring settings of a data group, read only: the measuring cycle with its timing plot, and the
/// transmitter and receiver settings; "UNAVAILABLE" when the group carries none.
class PSettingsWidget : public QWidget, private Ui::PSettingsWidget
{
    Q_OBJECT

public:
    explicit PSettingsWidget(const SEriSettings& settings, QWidget* parent = nullptr);

private:
    void showSettings(const SEriSettings& settings);

    STimingPlotWidget* m_timingPlotWidget;
};
