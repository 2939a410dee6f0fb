/*
 * Works through its own copy of the units, with m_index marking the one being measured. exec()
 * queues sendSpTask(), each reply arrives in onSpReport(), which stores the result and either
 * sends the next task or accepts the dialog. An error report or the answer to a cancel task ends
 * the run through reject(), and only the error sets m_error, by which the caller tells the two
 * apart.
 */
#include "session/profiles/SSpProgressDialog.h"

#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/SpReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/SpTask.h"
#include "session/data/sp/SpReply.h"
#include "widgets/Style.h"

#include <QDateTime>
#include <QTimer>

SSpProgressDialog::SSpProgressDialog(const QList<SSpDataUnit>& spDataUnits, QWidget* parent)
    : QDialog(parent)
    , m_spDataUnits(spDataUnits)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpProgressBar(m_progressBar, false, m_spDataUnits.size());
    setUpFixedDialog(this);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &SSpProgressDialog::cancel);
}

int SSpProgressDialog::exec()
{
    if (m_spDataUnits.isEmpty())
        return Rejected;
    QTimer::singleShot(0, this, &SSpProgressDialog::sendSpTask);
    return QDialog::exec();
}

void SSpProgressDialog::sendSpTask()
{
    ChannelPairs cmn;
    const ChannelsMaskedPairs& channels = m_spDataUnits[m_index].inputSpDataUnit().cgmnx();
    // The task takes only the electrode pair of each channel; the first half of the masked pair is
    // not sent.
    for (auto it = channels.cbegin(); it != channels.cend(); ++it)
        cmn.insert(it.key(), it.value().second);
    SpTask task;
    task.setCmn(cmn);
    STaskManager::instance()->sendTask(this, &task);
}

void SSpProgressDialog::onSpReport(const SpReport& report)
{
    // What came back is stored, also a channel that was not asked for; one asked for that did not come
    // back is stored as not measured.
    m_spDataUnits[m_index].setOutputSpDataUnit(
        spOutputDataUnit(report, m_spDataUnits[m_index].inputSpDataUnit(), QDateTime::currentDateTime()));

    // Advanced only after the result is stored, since the lines above still address the measured
    // unit. With 3 units the third reply makes the index 3, which equals the size and ends the
    // run.
    ++m_index;
    m_progressBar->setValue(m_index);
    if (m_index == m_spDataUnits.size())
        accept();
    else
        sendSpTask();
}

void SSpProgressDialog::onErrorReport(const ErrorReport& report)
{
    SReportListener::onErrorReport(report);
    m_error = true;
    // Kept before reject(), as the caller reads it once exec() has returned.
    m_errorReport = report;
    reject();
}

void SSpProgressDialog::cancel()
{
    // A second click would send a second cancel task while the first is unanswered.
    m_cancelPushButton->setEnabled(false);
    // The reply to the task under way, if it still comes, is for nobody.
    STaskManager::instance()->removeListener(this);
    // The dialog names itself as listener again for this task, and closes only when
    // onCancelReport() arrives.
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SSpProgressDialog::onCancelReport(const CancelReport&)
{
    reject();
}
