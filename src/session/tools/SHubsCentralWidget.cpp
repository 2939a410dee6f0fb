/*
 * Sends the chosen number in a HubsTask and puts it into Hubs only when the HubsReport comes.
 * m_sentCount carries the number in between; an error resets it, and Hubs keeps its old count.
 */
#include "session/tools/SHubsCentralWidget.h"

#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/tasks/HubsTask.h"
#include "models/Instrument.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

SHubsCentralWidget::SHubsCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    stylePlainLabel(m_stateLabel, Qt::AlignCenter);
    for (int hubs = 1; hubs <= connectedInstrument()->hubCount(); ++hubs)
        m_hubsComboBox->addItem(QString::number(hubs));
    // Index 0 stands for one hub, so a count of 2 selects index 1; apply() adds the 1 back.
    m_hubsComboBox->setCurrentIndex(Hubs::instance()->count() - 1);
    connect(m_applyPushButton, &QPushButton::clicked, this, &SHubsCentralWidget::apply);
    connectHelp(m_helpToolButton, this);
    showCount();
}

void SHubsCentralWidget::apply()
{
    m_sentCount = quint8(m_hubsComboBox->currentIndex() + 1);
    m_applyPushButton->setEnabled(false);
    HubsTask task;
    task.setHubs(m_sentCount);
    STaskManager::instance()->sendTask(this, &task);
}

void SHubsCentralWidget::onHubsReport(const HubsReport&)
{
    // A report with no number pending is ignored, as it would otherwise set the count to 0.
    if (m_sentCount == 0)
        return;
    Hubs::instance()->setCount(m_sentCount);
    m_sentCount = 0;
    m_applyPushButton->setEnabled(true);
    showCount();
}

void SHubsCentralWidget::onErrorReport(const ErrorReport& report)
{
    m_sentCount = 0;
    m_applyPushButton->setEnabled(true);
    SReportListener::onErrorReport(report);
}

void SHubsCentralWidget::showCount()
{
    m_stateLabel->setText(tr("Hubs in use: %1").arg(Hubs::instance()->count()));
}
