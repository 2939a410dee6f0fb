#include "link/protocol/STaskManager.h"

#include "link/protocol/Reports.h"
#include "link/protocol/SReportListener.h"
#include "link/protocol/Task.h"

#include <QTimer>
#include <QVector>

namespace {

void callHandler(SReportListener& listener, const Report& report)
{
    switch (report.type()) {
    case MessageType::Cancel:
        return listener.onCancelReport(static_cast<const CancelReport&>(report));
    case MessageType::Command:
        return listener.onCommandReport(static_cast<const CommandReport&>(report));
    case MessageType::Eri:
        return listener.onEriReport(static_cast<const EriReport&>(report));
    case MessageType::Error:
        return listener.onErrorReport(static_cast<const ErrorReport&>(report));
    case MessageType::Find:
        return listener.onFindReport(static_cast<const FindReport&>(report));
    case MessageType::Hidden:
        return listener.onHiddenReport(static_cast<const HiddenReport&>(report));
    case MessageType::Hubs:
        return listener.onHubsReport(static_cast<const HubsReport&>(report));
    case MessageType::Initialize:
        return listener.onInitializeReport(static_cast<const InitializeReport&>(report));
    case MessageType::Lab:
        return listener.onLabReport(static_cast<const LabReport&>(report));
    case MessageType::Resistance:
        return listener.onResistanceReport(static_cast<const ResistanceReport&>(report));
    case MessageType::Sensors:
        return listener.onSensorsReport(static_cast<const SensorsReport&>(report));
    case MessageType::Settings:
        return listener.onSettingsReport(static_cast<const SettingsReport&>(report));
    case MessageType::Sp:
        return listener.onSpReport(static_cast<const SpReport&>(report));
    }
}

/// The tasks whose readings depend on the measuring settings that the instrument holds.
bool measuresUnderSettings(MessageType type)
{
    return type == MessageType::Eri || type == MessageType::Lab || type == MessageType::Resistance ||
           type == MessageType::Sp;
}

} // namespace

bool STaskManager::connectToHost(const QString& instrumentName, const QHostAddress& address)
{
    disconnectFromHost();
    std::unique_ptr<Instrument> instrument = Instrument::create(instrumentName);
    if (!instrument)
        return false;
    m_client = new Client(std::move(instrument), address, this);
    connect(m_client, &Client::s_connected, this, &STaskManager::on_connected);
    m_client->connectToHost();
    return true;
}

void STaskManager::disconnectFromHost()
{
    if (!m_client)
        return;
    m_client->disconnect();
    m_client->deleteLater();
    m_client = nullptr;
    // The next instrument is given its settings by the screens.
    m_accepted.reset();
    // The held measurements can no longer go out, and the settings sent for them are not waited for: the next
    // connection starts with an empty queue. Their listeners hear so from the event loop, as of a lost link.
    m_resending = 0;
    QVector<int> identifiers;
    for (const std::unique_ptr<Task>& task : std::exchange(m_held, {}))
        identifiers << task->identifier();
    if (!identifiers.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, identifiers] {
                for (int identifier : identifiers)
                    fail(identifier, ErrorReport(identifier, tr("No connection")));
            },
            Qt::QueuedConnection);
    }
}

void STaskManager::sendTask(SReportListener* listener, Task* task)
{
    Q_CHECK_PTR(listener);
    Q_CHECK_PTR(task);
    const int identifier = nextIdentifier();
    task->setIdentifier(identifier);
    if (!m_client) {
        listener->onErrorReport(ErrorReport(identifier, tr("No connection")));
        return;
    }
    m_identifiersReportListeners.insert(identifier, listener);
    if (needsSettings(*task))
        hold(task->clone());
    else
        send(*task);
}

void STaskManager::removeListener(const SReportListener* listener)
{
    for (SReportListener*& entry : m_identifiersReportListeners) {
        if (entry == listener)
            entry = nullptr;
    }
}

void STaskManager::send(const Task& task)
{
    // The client may refuse the task at once, and the handler may then destroy it.
    const int identifier = task.identifier();
    const int timeout = task.timeout();
    if (task.type() == MessageType::Settings)
        m_sentSettings.insert(identifier, {static_cast<const SettingsTask&>(task), m_client->connection()});
    m_client->sendTask(&task);
    if (timeout != 0)
        startTimeout(identifier, timeout);
}

bool STaskManager::needsSettings(const Task& task) const
{
    // While the settings go out again the connection is still not theirs, so later measurements queue too.
    return measuresUnderSettings(task.type()) && m_accepted &&
           m_accepted->connection != m_client->connection();
}

void STaskManager::hold(std::unique_ptr<Task> task)
{
    m_held.push_back(std::move(task));
    if (m_resending == 0)
        resendSettings();
}

void STaskManager::resendSettings()
{
    SettingsTask task = m_accepted->task;
    task.setIdentifier(nextIdentifier());
    m_resending = task.identifier();
    send(task);
}

void STaskManager::finishResending(const Report& report)
{
    m_resending = 0;
    // Handlers may send tasks of their own, which queue anew; these go first, in their order.
    std::deque<std::unique_ptr<Task>> held = std::exchange(m_held, {});
    if (report.type() == MessageType::Settings) {
        for (std::unique_ptr<Task>& task : held)
            sendHeld(std::move(task));
        return;
    }
    ErrorReport error;
    if (report.type() == MessageType::Error)
        error = static_cast<const ErrorReport&>(report);
    else
        error.setRecords(report.records());
    for (const std::unique_ptr<Task>& task : held)
        fail(task->identifier(), error);
}

void STaskManager::sendHeld(std::unique_ptr<Task> task)
{
    const auto entry = m_identifiersReportListeners.constFind(task->identifier());
    if (entry == m_identifiersReportListeners.cend())
        return;
    // Abandoned while it waited: a measurement that nobody reads would only keep the instrument busy.
    if (!entry.value()) {
        m_identifiersReportListeners.erase(entry);
        return;
    }
    if (!m_client)
        fail(task->identifier(), ErrorReport(task->identifier(), tr("No connection")));
    else if (needsSettings(*task))
        hold(std::move(task));
    else
        send(*task);
}

void STaskManager::fail(int identifier, const ErrorReport& error)
{
    if (SReportListener* listener = m_identifiersReportListeners.take(identifier)) {
        ErrorReport report = error;
        report.setIdentifier(identifier);
        listener->onErrorReport(report);
    }
}

int STaskManager::nextIdentifier()
{
    // 0 marks the reports that the instrument sends unasked.
    if (++m_identifier == 0)
        m_identifier = 1;
    return int(m_identifier);
}

void STaskManager::startTimeout(int identifier, int milliseconds)
{
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer, identifier] {
        timer->deleteLater();
        on_timeout(identifier);
    });
    timer->start(milliseconds);
}

void STaskManager::on_connected(bool connected)
{
    // Later losses and reconnections are the client's business; screens learn of them through their tasks.
    disconnect(m_client, &Client::s_connected, this, &STaskManager::on_connected);
    if (connected)
        connect(m_client, &Client::s_report, this, &STaskManager::on_report);
    emit s_connected(connected);
}

void STaskManager::on_report(const Report* report)
{
    const int identifier = report->identifier();
    if (const auto sent = m_sentSettings.constFind(identifier); sent != m_sentSettings.cend()) {
        if (report->type() == MessageType::Settings)
            m_accepted = sent.value();
        m_sentSettings.erase(sent);
    }
    if (identifier != 0 && identifier == m_resending) {
        finishResending(*report);
    } else if (m_identifiersReportListeners.contains(identifier)) {
        if (SReportListener* listener = m_identifiersReportListeners.take(identifier))
            callHandler(*listener, *report);
    } else if (identifier != 0) {
        qWarning("STaskManager::on_report, !m_identifiersReportListeners.contains(identifier)");
    }
    emit s_records(report->records());
}

void STaskManager::on_timeout(int identifier)
{
    m_sentSettings.remove(identifier);
    if (identifier == m_resending) {
        finishResending(ErrorReport(identifier, tr("Time-out")));
        return;
    }
    if (SReportListener* listener = m_identifiersReportListeners.take(identifier))
        listener->onErrorReport(ErrorReport(identifier, tr("Time-out")));
}
