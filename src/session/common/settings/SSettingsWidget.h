#pragma once

#include "session/data/SEriSettings.h"
#include "ui_SSettingsWidget.h"

#include <QWidget>

class STimingPlotWidget;

/// The settings tab of a session screen: the session's measuring settings, read-only, with their timing
/// plot. Change opens the settings dialog; once the instrument has taken new settings the tab shows them and
/// emits s_settingsChanged(), and the screen decides what becomes of them.
class SSettingsWidget : public QWidget, private Ui::SSettingsWidget
{
    Q_OBJECT

public:
    /// The flags are those of the settings dialog, which gets them as they are; the tab itself shows the
    /// rows that they show.
    SSettingsWidget(const SEriSettings& eriSettings, bool showResistivityIp, bool showSelfPotential,
                    bool fixedSampling, bool wellLogging, QWidget* parent = nullptr);

    const SEriSettings& eriSettings() const { return m_eriSettings; }

signals:
    void s_settingsChanged(SEriSettings eriSettings);

private:
    void showSettings();
    void change();

    SEriSettings m_eriSettings;
    STimingPlotWidget* m_timingPlotWidget;
    bool m_showResistivityIp;
    bool m_showSelfPotential;
    bool m_fixedSampling;
    bool m_wellLogging;
};
