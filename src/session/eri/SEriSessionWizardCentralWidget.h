#pragma once

#include "session/common/SessionWizardCentralWidget.h"
#include "session/data/eri/SEriData.h"

/// Starts an ERI session from a schedule, compiled for the connected instrument and measured with the
/// settings that the operator chooses (mode 0), or continues a saved one with its own settings (mode 1).
class SEriSessionWizardCentralWidget : public SessionWizardCentralWidget
{
    Q_OBJECT

public:
    explicit SEriSessionWizardCentralWidget(int mode, QWidget* parent = nullptr);

signals:
    /// `fileName`: the bare name of the continued session, empty for a new one.
    void s_fileNameEriData(QString fileName, SEriData eriData);

private:
    void startSession(const QString& scheduleFile) override;
    void continueSession(const QString& sessionFile) override;
};
