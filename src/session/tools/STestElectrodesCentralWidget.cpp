/*
 * Measures a queue of electrode resistances and shows each value beside that electrode's check
 * box. start() fills m_pending from the checked boxes and measureNext() sends a task for its head.
 * Each report takes that head off, keeps the value and calls measureNext() again, until the queue
 * is empty and the screen goes idle. Cancelling and errors also empty the queue, while the values
 * already received stay in m_resistances. closeEvent() cancels a running test and then publishes
 * the values, provided that at least one report came.
 */
#include "session/tools/STestElectrodesCentralWidget.h"

#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/ResistanceReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/ResistanceTask.h"
#include "models/Instrument.h"
#include "session/common/electrodes/SConfigureDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "widgets/FrameWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <algorithm>

namespace {

constexpr float ohmsPerKiloohm = 1000;

} // namespace

STestElectrodesCentralWidget::STestElectrodesCentralWidget(QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    setUpScrollArea(m_scrollArea, false);
    setUpProgressBar(m_progressBar, true, 1);
    m_progressBar->setFormat("%v / %m");
    // Below its minimum the bar shows no count: before the first start there is none to show.
    m_progressBar->reset();

    // Sorted so that the boxes of each hub's frame are added in ascending electrode number.
    QList<quint8> numbers = connectedInstrument()->electrodes().values();
    std::sort(numbers.begin(), numbers.end());
    for (int hub = 0; hub < Hubs::instance()->count(); ++hub) {
        auto* frame = new FrameWidget();
        frame->setTitle(QString("%1 %2").arg(tr("Hub")).arg(hub + 1));
        for (quint8 number : qAsConst(numbers)) {
            auto* box = new QCheckBox();
            box->setChecked(true);
            frame->addWidget(box);
            const Electrode electrode(quint8(hub), number);
            // The box has to be in the map before showResistance() runs, because that method looks
            // it up there to set its text.
            m_checkBoxes.insert(electrode, box);
            showResistance(electrode);
        }
        m_electrodesLayout->addWidget(frame);
    }
    m_electrodesLayout->addStretch();

    connect(m_startPushButton, &QPushButton::clicked, this, &STestElectrodesCentralWidget::start);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &STestElectrodesCentralWidget::cancel);
    connect(m_configurePushButton, &QPushButton::clicked, this, &STestElectrodesCentralWidget::configure);
    connectHelp(m_helpToolButton, this);
    setRunning(false);
}

// The reference is writable: storeResults() assigns the new results through it.
HubsElectrodesResistances& STestElectrodesCentralWidget::hubsElectrodesResistances()
{
    return lastElectrodeTestResistances();
}

void STestElectrodesCentralWidget::showResistance(const Electrode& electrode)
{
    // The number is padded to two characters and the value to ten with three decimals, so the rows
    // line up. An electrode 5 measured at 1500 ohms shows " 5", a tab and "1.500 kOhm" with spaces
    // before the value. Without a measurement only the number appears.
    QString text = QString("%1").arg(electrode.number(), 2, 10, QChar(' '));
    const auto found = m_resistances.constFind(electrode);
    if (found != m_resistances.cend()) {
        const float kiloohms = found.value() / ohmsPerKiloohm;
        text += QString("\t%1 %2").arg(double(kiloohms), 10, 'f', 3, QChar(' ')).arg(tr("kOhm"));
    }
    m_checkBoxes.value(electrode)->setText(text);
}

void STestElectrodesCentralWidget::setRunning(bool running)
{
    m_running = running;
    m_startPushButton->setVisible(!running);
    m_cancelPushButton->setVisible(running);
    m_cancelPushButton->setEnabled(true);
    m_configurePushButton->setEnabled(!running);
    // With the boxes disabled, the selection cannot change under a running test.
    m_scrollAreaWidgetContents->setEnabled(!running);
}

void STestElectrodesCentralWidget::start()
{
    m_pending.clear();
    for (auto entry = m_checkBoxes.cbegin(); entry != m_checkBoxes.cend(); ++entry) {
        if (entry.value()->isChecked())
            m_pending.append(entry.key());
    }
    // With nothing checked the screen stays idle and the progress bar keeps its last state.
    if (m_pending.isEmpty())
        return;
    m_progressBar->setMaximum(m_pending.size());
    m_progressBar->setValue(0);
    setRunning(true);
    measureNext();
}

void STestElectrodesCentralWidget::measureNext()
{
    // Reached after the last report; the buttons return to idle here.
    if (m_pending.isEmpty()) {
        setRunning(false);
        return;
    }
    ResistanceTask task;
    // The head stays in the queue until its report comes, because onResistanceReport() takes the
    // electrode from there and not from the report.
    task.setElectrode(m_pending.first());
    STaskManager::instance()->sendTask(this, &task);
}

void STestElectrodesCentralWidget::onResistanceReport(const ResistanceReport& report)
{
    // The queue is empty once a cancel or an error has cleared it, and takeFirst() must not be
    // called on an empty list.
    if (!m_running || m_pending.isEmpty())
        return;
    const Electrode electrode = m_pending.takeFirst();
    // A repeated test replaces the value of the same electrode; electrodes left out of the repeat
    // keep their earlier one.
    m_resistances.insert(electrode, report.resistance());
    m_answered = true;
    showResistance(electrode);
    m_scrollArea->ensureWidgetVisible(m_checkBoxes.value(electrode));
    m_progressBar->setValue(m_progressBar->value() + 1);
    measureNext();
}

void STestElectrodesCentralWidget::cancel()
{
    // Prevents a second cancel while the first is unanswered. m_running stays true until
    // onCancelReport() or onErrorReport() calls setRunning(), which also enables the button again.
    m_cancelPushButton->setEnabled(false);
    m_pending.clear();
    // The resistance being measured is not wanted any more.
    STaskManager::instance()->removeListener(this);
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void STestElectrodesCentralWidget::onCancelReport(const CancelReport&)
{
    setRunning(false);
}

void STestElectrodesCentralWidget::onErrorReport(const ErrorReport& report)
{
    // One failed measurement ends the whole test; the electrodes still waiting are not tried.
    m_pending.clear();
    setRunning(false);
    if (m_closing)
        return;
    SReportListener::onErrorReport(report);
}

void STestElectrodesCentralWidget::configure()
{
    const Instrument* instrument = connectedInstrument();
    const int first = instrument->firstElectrode();
    const int last = instrument->lastElectrode();
    // The cable is halved as in the enabled-electrodes dialog, so that both pick the same groups.
    const int cable1End = (last - first + 1) / 2;
    // Created at the first use and kept, so later openings show the same dialog object. As a child
    // of this widget it is deleted with it.
    if (!m_configureDialog) {
        m_configureDialog =
            new SConfigureDialog(Hubs::instance()->count(), QString("%1 - %2").arg(first).arg(cable1End),
                                 QString("%1 - %2").arg(cable1End + 1).arg(last),
                                 QString("%1 %2 %3")
                                     .arg(instrument->remoteElectrode1())
                                     .arg(tr("and"))
                                     .arg(instrument->remoteElectrode2()),
                                 false, this);
    }
    if (m_configureDialog->exec() != QDialog::Accepted)
        return;
    const auto hub = quint8(m_configureDialog->hub());
    for (auto entry = m_checkBoxes.cbegin(); entry != m_checkBoxes.cend(); ++entry) {
        // Boxes of the other hubs keep their state.
        if (entry.key().hub() != hub)
            continue;
        const int number = entry.key().number();
        // With electrodes 1 to 48, cable1End is 24: number 24 follows the first cable's choice and
        // 25 the second's. Numbers outside 1 to 48 follow the choice for the remote electrodes.
        if (number >= first && number <= cable1End)
            entry.value()->setChecked(m_configureDialog->isCable1Checked());
        else if (number > cable1End && number <= last)
            entry.value()->setChecked(m_configureDialog->isCable2Checked());
        else
            entry.value()->setChecked(m_configureDialog->isRemoteElectrodesChecked());
    }
}

void STestElectrodesCentralWidget::storeResults() const
{
    HubsElectrodesResistances results;
    for (auto entry = m_resistances.cbegin(); entry != m_resistances.cend(); ++entry) {
        // The selection at closing time decides: unchecking a measured electrode keeps its value
        // out of the stored results.
        if (m_checkBoxes.value(entry.key())->isChecked())
            results[entry.key().hub()].insert(entry.key().number(), entry.value());
    }
    // Replaces the previous test as a whole, so electrodes missing from this one do not keep older
    // values.
    hubsElectrodesResistances() = results;
}

void STestElectrodesCentralWidget::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        // Set before cancel(), so that an error that arrives from then on is not passed to the
        // base class handler.
        m_closing = true;
        cancel();
    }
    // Without an answer the results of the previous test stay in place.
    if (m_answered)
        storeResults();
    CentralWidget::closeEvent(event);
}
