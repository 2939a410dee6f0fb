/*
 * Starts the worker in the constructor and follows it in two ways: an atomic counter, polled by a
 * timer, feeds the progress bar, and the finished signal accepts the dialog. Both reject() and the
 * destructor go through stopThread, which waits for the worker.
 */
#include "processing/ui/project/PDataThreadDialog.h"

#include "processing/data/PDataThread.h"
#include "widgets/Style.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace {

constexpr int progressInterval = 50; ///< ms

} // namespace

PDataThreadDialog::PDataThreadDialog(const PData& data, QWidget* parent)
    : QDialog(parent)
    , m_dataThread(new PDataThread(data, this))
{
    setupUi(this);
    // The range is the number of lines, because the progress counter counts lines as well.
    setUpProgressBar(m_progressBar, false, data.lxLines().size());
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpFixedDialog(this);

    connect(m_cancelPushButton, &QPushButton::clicked, this, &PDataThreadDialog::reject);
    // Direct: only the counter is touched on the worker thread.
    connect(
        m_dataThread, &PDataThread::s_progress, this, [this](int progress) { m_progress = progress; },
        Qt::DirectConnection);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { m_progressBar->setValue(m_progress); });
    timer->start(progressInterval);
    connect(m_dataThread, &QThread::finished, this, [this] {
        // A stop may have raced with the end of the run; then the run's end no longer counts.
        if (m_stopped)
            return;
        // The last timer tick may be older than the last progress step, so the bar is brought up
        // to date first.
        m_progressBar->setValue(m_progress);
        accept();
    });
    // Started last, so that no signal is sent before its connection exists.
    m_dataThread->start(QThread::InheritPriority);
}

PDataThreadDialog::~PDataThreadDialog()
{
    stopThread();
}

PData& PDataThreadDialog::data()
{
    return m_dataThread->data();
}

void PDataThreadDialog::reject()
{
    stopThread();
    QDialog::reject();
}

void PDataThreadDialog::stopThread()
{
    // Set before disconnecting, because a finished call already queued for this dialog is still
    // delivered afterwards.
    m_stopped = true;
    m_dataThread->disconnect(this);
    m_dataThread->stop();
    // Waits without a limit, since destroying a QThread that is still running is a fatal error in
    // Qt.
    m_dataThread->wait(QDeadlineTimer(QDeadlineTimer::Forever));
}
