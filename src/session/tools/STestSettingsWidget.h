#pragma once

#include "core/Electrode.h"
#include "link/protocol/SReportListener.h"
#include "session/data/SEriSettings.h"
#include "ui_STestSettingsWidget.h"

#include <QWidget>

class QComboBox;
class SSignalsWidget;

/// One trial measurement between the chosen A, B, M and N with the settings that the instrument holds, its
/// signals shown in the signals viewer.
class STestSettingsWidget : public QWidget, private Ui::STestSettingsWidget, public SReportListener
{
    Q_OBJECT

public:
    explicit STestSettingsWidget(const SEriSettings& eriSettings, QWidget* parent = nullptr);

    /// The instrument has them already.
    void setEriSettings(const SEriSettings& eriSettings) { m_eriSettings = eriSettings; }

    void onEriReport(const EriReport& report) override;
    void onCancelReport(const CancelReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

    /// Nothing more is awaited; a running measurement is cancelled.
    void end();

private:
    void measure();
    void cancel();
    void setRunning(bool running);
    static Electrode electrode(const QComboBox* comboBox);
    /// `withUnit` holding the value, or `notMeasured` for a value that was not measured.
    static QString measuredText(float value, const QString& withUnit, const QString& notMeasured);

    SEriSettings m_eriSettings;
    SSignalsWidget* m_signalsWidget;
    bool m_running = false;
    bool m_ended = false;
};
