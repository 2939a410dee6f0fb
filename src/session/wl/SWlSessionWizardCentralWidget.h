#pragma once

#include "session/common/SessionWizardCentralWidget.h"
#include "session/data/wl/SWlData.h"

/// Continues a saved well-logging session with its own settings. New sessions start from the
/// configuration screens instead, since a well-logging session has no schedule.
class SWlSessionWizardCentralWidget : public SessionWizardCentralWidget
{
    Q_OBJECT

public:
    explicit SWlSessionWizardCentralWidget(QWidget* parent = nullptr);

signals:
    /// `fileName`: the bare name of the continued session.
    void s_sFileNameWlData(QString fileName, SWlData wlData);

private:
    void startSession(const QString& scheduleFile) override;
    void continueSession(const QString& sessionFile) override;

    /// Only one mode, so one page, named after the class alone.
    QString helpPage() const override;
};
