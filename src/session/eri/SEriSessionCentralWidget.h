#pragma once

#include "session/common/SessionCentralWidget.h"
#include "session/data/eri/SEriData.h"
#include "ui_SEriSessionCentralWidget.h"

class SEriWidget;
class SInstrumentStatusWidget;
class SMiscWidget;
class SSettingsWidget;
class SStatisticsWidget;
class SElectrodesWidget;

/// The screen of a running ERI session: measuring, statistics, settings, electrodes, instrument status and
/// the session's information in six tabs. It autosaves when the measuring asks, and saves the session file
/// when the operator leaves.
class SEriSessionCentralWidget : public SessionCentralWidget, private Ui::SEriSessionCentralWidget
{
    Q_OBJECT

public:
    /// `fileName`: the session was continued from that file (bare name), or it is new (empty).
    SEriSessionCentralWidget(const QString& fileName, const SEriData& eriData, QWidget* parent = nullptr);

    const SEriData& eriData() const;

signals:
    void s_quickProcessing(SEriData eriData);

protected:
    SessionWriter sessionWriter() const override;
    void holdMeasuring(bool held) override;
    void endMeasuring() override;

private:
    SEriWidget* m_eriWidget;
    SStatisticsWidget* m_statisticsWidget;
    SSettingsWidget* m_settingsWidget;
    SElectrodesWidget* m_electrodesWidget;
    SInstrumentStatusWidget* m_instrumentStatusWidget;
    SMiscWidget* m_miscWidget;
};
