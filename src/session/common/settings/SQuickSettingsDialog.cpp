#include "session/common/settings/SQuickSettingsDialog.h"

#include "link/protocol/STaskManager.h"
#include "session/common/settings/SettingsTransfer.h"
#include "widgets/Style.h"

#include <QTimer>

namespace {

/// Long enough for the operator to read what is happening.
constexpr int sendingDelay = 1000; // ms

} // namespace

SQuickSettingsDialog::SQuickSettingsDialog(const SEriSettings& eriSettings, QWidget* parent)
    : QDialog(parent)
    , m_eriSettings(eriSettings)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    styleLabel(m_restoringSettingsTextLabel, false, false, Qt::AlignCenter, Qt::transparent);
    setUpFixedDialog(this);
    QTimer::singleShot(sendingDelay, this, &SQuickSettingsDialog::on_timeout);
}

void SQuickSettingsDialog::on_timeout()
{
    // Closed before the second was over: the operator does not want the session continued.
    if (!isVisible())
        return;
    SettingsTask task = toSettingsTask(m_eriSettings);
    STaskManager::instance()->sendTask(this, &task);
}

void SQuickSettingsDialog::onSettingsReport(const SettingsReport&)
{
    accept();
}

void SQuickSettingsDialog::onErrorReport(const ErrorReport& report)
{
    SReportListener::onErrorReport(report);
    reject();
}
