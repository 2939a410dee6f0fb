/*
 * Sends a FindTask for the chosen hub and fills the list from the FindReport. The Find button is
 * disabled from the request until a report or an error comes, so this screen has one search
 * pending at a time.
 */
#include "session/tools/SDevicesListCentralWidget.h"

#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/FindReport.h"
#include "link/protocol/tasks/FindTask.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

SDevicesListCentralWidget::SDevicesListCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    setUpItemView(m_listWidget, true);
    for (int hub = 1; hub <= Hubs::instance()->count(); ++hub)
        m_hubComboBox->addItem(QString::number(hub));
    connect(m_findPushButton, &QPushButton::clicked, this, &SDevicesListCentralWidget::find);
    connectHelp(m_helpToolButton, this);
}

void SDevicesListCentralWidget::find()
{
    m_listWidget->clear();
    m_findPushButton->setEnabled(false);
    FindTask task;
    // The entries show hubs from 1, but the task counts them from 0: choosing "2" sends 1.
    task.setHub(quint8(m_hubComboBox->currentIndex()));
    STaskManager::instance()->sendTask(this, &task);
}

void SDevicesListCentralWidget::onFindReport(const FindReport& report)
{
    m_findPushButton->setEnabled(true);
    // Cleared again on arrival, so the list holds the devices of this report alone.
    m_listWidget->clear();
    const DeviceStatuses& devices = report.devices();
    for (auto device = devices.cbegin(); device != devices.cend(); ++device) {
        const bool detected = device.value().detected();
        auto* item = new QListWidgetItem(
            detected ? tr("%1: firmware %2").arg(device.key()).arg(device.value().firmware())
                     : tr("%1: not detected").arg(device.key()));
        item->setForeground(detected ? Qt::blue : Qt::red);
        m_listWidget->addItem(item);
    }
}

void SDevicesListCentralWidget::onErrorReport(const ErrorReport& report)
{
    // Without this a failed search could not be repeated. The list stays empty, as find() left it.
    m_findPushButton->setEnabled(true);
    SReportListener::onErrorReport(report);
}
