/*
 * Runs lab tests and supply manager commands, and appends the texts of each to its own field.
 * m_testRunning and m_commandRunning record what is pending; each disables a tab while set, and a
 * report that comes when its flag is clear is ignored. Both are set before the task is sent and
 * cleared by the report or an error. m_closing silences errors once the screen closes during a
 * test.
 */
#include "session/tools/SSystemToolsCentralWidget.h"

#include "core/Hubs.h"
#include "core/MarkerFiles.h"
#include "core/storage/Streams.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/CommandReport.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/protocol/reports/LabReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/CommandTask.h"
#include "link/protocol/tasks/LabTask.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/PasswordDialog.h"

#include <QCloseEvent>

namespace {

/// What the engineering tabs put into every command's value field.
constexpr quint16 engineeringCommandValue = 100;

} // namespace

SSystemToolsCentralWidget::SSystemToolsCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    m_testComboBox->addItem(tr("Cable integrity test"), int(LabMode::CableIntegrityTest));
    m_testComboBox->addItem(tr("Receiver polarity test"), int(LabMode::ReceiverPolarityTest));
    for (int hub = 1; hub <= Hubs::instance()->count(); ++hub) {
        m_hubComboBox->addItem(QString::number(hub));
        m_supplyManagerHubComboBox->addItem(QString::number(hub));
    }
    // When the engineering tab is open from the start, the button that asks for the password has
    // nothing left to do.
    const bool open = isToolBoardMode() || PasswordDialog::isUnlocked();
    m_tabWidget->setTabEnabled(m_tabWidget->indexOf(m_engineeringTab), open);
    m_advancedPushButton->setEnabled(!open);

    connect(m_testComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SSystemToolsCentralWidget::updateHubChoice);
    connect(m_startPushButton, &QPushButton::clicked, this, &SSystemToolsCentralWidget::startTest);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &SSystemToolsCentralWidget::cancelTest);
    connect(m_advancedPushButton, &QPushButton::clicked, this, &SSystemToolsCentralWidget::unlock);
    connect(m_chargePushButton, &QPushButton::clicked, this,
            [this] { sendSupplyManagerCommand("smCharge", true); });
    connect(m_resetPushButton, &QPushButton::clicked, this,
            [this] { sendSupplyManagerCommand("smReset", false); });
    connect(m_supplyVoltagePushButton, &QPushButton::clicked, this,
            [this] { sendSupplyManagerCommand("smSupplyVoltage", false); });
    connectHelp(m_helpToolButton, this);
    // Called by hand once, because the entries were added before the signal was connected.
    updateHubChoice();
    setTestRunning(false);
}

void SSystemToolsCentralWidget::updateHubChoice()
{
    // Only the cable integrity test works on a chosen hub; startTest() sets the hub for that mode
    // alone.
    m_hubComboBox->setEnabled(m_testComboBox->currentData().toInt() == int(LabMode::CableIntegrityTest));
}

void SSystemToolsCentralWidget::setTestRunning(bool running)
{
    m_testRunning = running;
    m_startPushButton->setVisible(!running);
    m_cancelPushButton->setVisible(running);
    // cancelTest() disables this button, so it is made usable again for the next test.
    m_cancelPushButton->setEnabled(true);
    m_testComboBox->setEnabled(!running);
    // Depends on m_commandRunning as well, so a caller that ends both must clear that flag first.
    m_engineeringTab->setEnabled(!running && !m_commandRunning);
    if (running)
        m_hubComboBox->setEnabled(false);
    else
        updateHubChoice();
}

void SSystemToolsCentralWidget::setCommandRunning(bool running)
{
    m_commandRunning = running;
    m_supplyManagerGroupBox->setEnabled(!running);
    m_diagnosticsTab->setEnabled(!running);
}

void SSystemToolsCentralWidget::startTest()
{
    const auto mode = LabMode(m_testComboBox->currentData().toInt());
    LabTask task;
    task.setMode(mode);
    // The list shows hubs from 1 and the task counts from 0, so the entry "1" is sent as 0.
    if (mode == LabMode::CableIntegrityTest)
        task.setHub(quint8(m_hubComboBox->currentIndex()));
    appendResult(m_resultPlainTextEdit, m_testComboBox->currentText());
    setTestRunning(true);
    STaskManager::instance()->sendTask(this, &task);
}

void SSystemToolsCentralWidget::cancelTest()
{
    // Allows one cancel per test. The screen still counts as running until the cancel report or an
    // error comes.
    m_cancelPushButton->setEnabled(false);
    // The result of the cancelled test is not wanted any more.
    STaskManager::instance()->removeListener(this);
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SSystemToolsCentralWidget::onLabReport(const LabReport& report)
{
    if (!m_testRunning)
        return;
    setTestRunning(false);
    appendResult(m_resultPlainTextEdit, report.text());
}

void SSystemToolsCentralWidget::onCancelReport(const CancelReport&)
{
    setTestRunning(false);
    appendResult(m_resultPlainTextEdit, tr("Cancelled"));
}

void SSystemToolsCentralWidget::onCommandReport(const CommandReport& report)
{
    if (!m_commandRunning)
        return;
    setCommandRunning(false);
    appendResult(m_supplyManagerPlainTextEdit, report.text());
}

void SSystemToolsCentralWidget::onErrorReport(const ErrorReport& report)
{
    if (m_closing)
        return;
    // The field must be chosen before the flags are cleared, or a command's error would land in
    // the test results.
    QPlainTextEdit* edit = m_commandRunning ? m_supplyManagerPlainTextEdit : m_resultPlainTextEdit;
    // Goes before setTestRunning(), which reads m_commandRunning: the other way round the
    // engineering tab would stay disabled after a failed command.
    setCommandRunning(false);
    setTestRunning(false);
    appendResult(edit, report.text());
    SReportListener::onErrorReport(report);
}

void SSystemToolsCentralWidget::unlock()
{
    PasswordDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Brings the screen to the state that the constructor sets up when the tab is open from the
    // start.
    m_advancedPushButton->setEnabled(false);
    m_tabWidget->setTabEnabled(m_tabWidget->indexOf(m_engineeringTab), true);
    m_tabWidget->setCurrentWidget(m_engineeringTab);
}

void SSystemToolsCentralWidget::sendSupplyManagerCommand(const QByteArray& command, bool withCharge)
{
    const auto hub = quint8(m_supplyManagerHubComboBox->currentIndex());
    CommandTask task;
    task.setCommand(command);
    // The hub comes first, then for smCharge alone the check box as 0 or 1: hub "3" with the box
    // checked passes 2 and 1.
    task.setArguments(withCharge ? toImage(hub, quint8(m_chargeCheckBox->isChecked())) : toImage(hub));
    task.setValue(engineeringCommandValue);
    appendResult(m_supplyManagerPlainTextEdit, QString::fromLatin1(command));
    setCommandRunning(true);
    STaskManager::instance()->sendTask(this, &task);
}

void SSystemToolsCentralWidget::appendResult(QPlainTextEdit* edit, const QString& text)
{
    edit->appendPlainText(text);
}

void SSystemToolsCentralWidget::closeEvent(QCloseEvent* event)
{
    // A test left running would keep the instrument busy for the next screen.
    if (m_testRunning) {
        // Set before the cancel is sent, so that an error in answer to it is not shown for a
        // screen being left.
        m_closing = true;
        cancelTest();
    }
    // The close goes on at once, without waiting for the answer to the cancel.
    CentralWidget::closeEvent(event);
}
