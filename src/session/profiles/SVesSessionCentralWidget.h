#pragma once

#include "session/common/SessionCentralWidget.h"
#include "session/data/ves/SVesData.h"
#include "ui_SVesSessionCentralWidget.h"

class SInstrumentStatusWidget;
class SMiscWidget;
class SSettingsWidget;
class SVesWidget;

/// The screen of a running sounding: measuring, settings, instrument status and the session's information
/// in four tabs. It autosaves after every measured point, and saves the session file when the operator
/// leaves.
class SVesSessionCentralWidget : public SessionCentralWidget, private Ui::SVesSessionCentralWidget
{
    Q_OBJECT

public:
    /// `fileName`: the session was continued from that file (bare name), or it is new (empty).
    SVesSessionCentralWidget(const QString& fileName, const SVesData& vesData, QWidget* parent = nullptr);

    const SVesData& vesData() const;

protected:
    SessionWriter sessionWriter() const override;
    void holdMeasuring(bool held) override;
    void endMeasuring() override;

private:
    SVesWidget* m_vesWidget;
    SSettingsWidget* m_settingsWidget;
    SInstrumentStatusWidget* m_instrumentStatusWidget;
    SMiscWidget* m_miscWidget;
};
