#pragma once

#include "session/common/SessionWizardCentralWidget.h"
#include "session/data/sp/SSpData.h"

/// Starts a self-potential session from a schedule of M-N pairs, compiled for the connected instrument
/// with the electrodes that the operator enables and measured with the settings chosen (mode 0), or
/// continues a saved one with its own settings (mode 1). Either way the session takes the contact
/// resistances of the electrode test of this run.
class SSpSessionWizardCentralWidget : public SessionWizardCentralWidget
{
    Q_OBJECT

public:
    explicit SSpSessionWizardCentralWidget(int mode, QWidget* parent = nullptr);

signals:
    /// `fileName`: the bare name of the continued session, empty for a new one.
    void s_fileNameSpData(QString fileName, SSpData spData);

private:
    void startSession(const QString& scheduleFile) override;
    void continueSession(const QString& sessionFile) override;
};
