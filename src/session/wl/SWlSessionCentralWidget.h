#pragma once

#include "session/common/SessionCentralWidget.h"
#include "session/data/wl/SWlData.h"
#include "ui_SWlSessionCentralWidget.h"

class SInstrumentStatusWidget;
class SMiscWidget;
class SSettingsWidget;
class SWlWidget;

/// The screen of a running well-logging session: measuring, settings, instrument status and the session's
/// information. It autosaves whenever a depth is accepted, and saves the session file when the operator
/// leaves.
class SWlSessionCentralWidget : public SessionCentralWidget, private Ui::SWlSessionCentralWidget
{
    Q_OBJECT

public:
    /// `fileName`: the session was continued from that file (bare name), or it is new (empty).
    SWlSessionCentralWidget(const QString& fileName, const SWlData& wlData, QWidget* parent = nullptr);

    const SWlData& wlData() const;

protected:
    SessionWriter sessionWriter() const override;
    void holdMeasuring(bool held) override;
    void endMeasuring() override;

private:
    SWlWidget* m_wlWidget;
    SSettingsWidget* m_settingsWidget;
    SInstrumentStatusWidget* m_instrumentStatusWidget;
    SMiscWidget* m_miscWidget;
};
