#pragma once

#include "session/common/SessionCentralWidget.h"
#include "session/data/sp/SSpData.h"
#include "ui_SSpSessionCentralWidget.h"

class SInstrumentStatusWidget;
class SMiscWidget;
class SSettingsWidget;
class SSpWidget;

/// The screen of a running self-potential session: measuring, settings, instrument status and the
/// session's information in four tabs. It autosaves after every pass that ends without an error, and saves
/// the session file when the operator leaves.
class SSpSessionCentralWidget : public SessionCentralWidget, private Ui::SSpSessionCentralWidget
{
    Q_OBJECT

public:
    /// `fileName`: the session was continued from that file (bare name), or it is new (empty).
    SSpSessionCentralWidget(const QString& fileName, const SSpData& spData, QWidget* parent = nullptr);

    const SSpData& spData() const;

protected:
    SessionWriter sessionWriter() const override;
    void holdMeasuring(bool held) override;
    void endMeasuring() override;

private:
    SSpWidget* m_spWidget;
    SSettingsWidget* m_settingsWidget;
    SInstrumentStatusWidget* m_instrumentStatusWidget;
    SMiscWidget* m_miscWidget;
};
