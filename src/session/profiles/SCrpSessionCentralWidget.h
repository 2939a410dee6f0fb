#pragma once

#include "session/common/SessionCentralWidget.h"
#include "session/data/crp/SCrpData.h"
#include "ui_SCrpSessionCentralWidget.h"

class SCrpWidget;
class SInstrumentStatusWidget;
class SMiscWidget;
class SSettingsWidget;
class SStatisticsWidget;

/// The screen of a running profiling session: measuring, statistics, settings, instrument status and the
/// session's information in five tabs. It autosaves when the measuring asks, and saves the session file
/// when the operator leaves.
class SCrpSessionCentralWidget : public SessionCentralWidget, private Ui::SCrpSessionCentralWidget
{
    Q_OBJECT

public:
    /// `fileName`: the session was continued from that file (bare name), or it is new (empty).
    SCrpSessionCentralWidget(const QString& fileName, const SCrpData& crpData, QWidget* parent = nullptr);

    const SCrpData& crpData() const;

protected:
    SessionWriter sessionWriter() const override;
    void holdMeasuring(bool held) override;
    void endMeasuring() override;

private:
    SCrpWidget* m_crpWidget;
    SStatisticsWidget* m_statisticsWidget;
    SSettingsWidget* m_settingsWidget;
    SInstrumentStatusWidget* m_instrumentStatusWidget;
    SMiscWidget* m_miscWidget;
};
