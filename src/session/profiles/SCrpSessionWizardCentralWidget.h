#pragma once

#include "session/common/SessionWizardCentralWidget.h"
#include "session/data/crp/SCrpData.h"

class QCheckBox;

/// Starts a profiling session from a schedule compiled for the connected instrument and measured with the
/// settings that the operator chooses (mode 0), or continues a saved one with its own settings (mode 1).
/// With "Plot" checked the towed array is shown first, and the session goes on only when it is confirmed.
class SCrpSessionWizardCentralWidget : public SessionWizardCentralWidget
{
    Q_OBJECT

public:
    explicit SCrpSessionWizardCentralWidget(int mode, QWidget* parent = nullptr);
    ~SCrpSessionWizardCentralWidget() override;

signals:
    /// `fileName`: the bare name of the continued session, empty for a new one.
    void s_fileNameCrpData(QString fileName, SCrpData crpData);

private:
    void startSession(const QString& scheduleFile) override;
    void continueSession(const QString& sessionFile) override;
    /// False when the layout is to be shown and the operator did not confirm it.
    bool confirmLayout(const SCrpConfiguration& configuration) const;

    QCheckBox* m_plotCheckBox;
};
