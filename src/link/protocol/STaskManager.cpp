#include "link/protocol/STaskManager.h"

#include "core/Hubs.h"
#include "core/Language.h"
#include "link/protocol/Reports.h"
#include "link/protocol/SReportListener.h"
#include "link/protocol/Task.h"
#include "link/protocol/tasks/HubsTask.h"
#include "link/protocol/tasks/InitializeTask.h"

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

/// The tasks that set part of the state that a restarted instrument loses.
bool setsState(MessageType type)
{
    return type == MessageType::Initialize || type == MessageType::Hubs || type == MessageType::Settings;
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
    // The next instrument is initialised and given its hubs and settings by the screens.
    m_initialized = 0;
    m_hubsSet = 0;
    m_accepted.reset();
    // The held measurements can no longer go out, and what was sent for them is not waited for: the next
    // connection starts with an empty queue. Their listeners hear so from the event loop, as of a lost link.
    failHeldLater(tr("No connection"));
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
    if (needsRestoring(*task))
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
    const bool restoring = identifier == m_resending;
    if (setsState(task.type())) {
        SentState sent{task.type(), m_client->connection(), std::nullopt};
        if (task.type() == MessageType::Settings)
            sent.settings = static_cast<const SettingsTask&>(task);
        m_sentState.insert(identifier, sent);
    }
    // A lost link must end the round at once, not after the time-out, or every held measurement would wait
    // it out and end as a time-out.
    m_client->sendTask(&task, restoring);
    if (timeout != 0)
        startTimeout(identifier, timeout);
}

bool STaskManager::needsRestoring(const Task& task) const
{
    if (!measuresUnderSettings(task.type()))
        return false;
    // While the state goes out again the connection is still not restored, so later measurements queue too.
    // An initialisation is sent again only after one was accepted; the other two whenever the program set
    // them, which is what restore() sends.
    const int connection = m_client->connection();
    return (m_initialized != 0 && m_initialized != connection) ||
           (Hubs::instance()->count() != 1 && m_hubsSet != connection) ||
           (m_accepted && m_accepted->connection != connection);
}

void STaskManager::hold(std::unique_ptr<Task> task)
{
    // The round under way was for a connection that is gone: its answers can no longer come, and what it
    // holds ends as the lost link's. This task starts a fresh round on the newer connection.
    if (m_resending != 0 && m_restoringConnection != m_client->connection())
        failHeldLater(Client::noConnectionText());
    m_held.push_back(std::move(task));
    if (m_resending == 0)
        restore();
}

void STaskManager::restore()
{
    // The same as the session menu and the hubs screen send, so that the instrument answers in the program's
    // language and drives the hubs that the screens count; the settings last, as an initialisation may
    // reset them.
    m_restoring.clear();
    m_restoringConnection = m_client->connection();
    auto initialize = std::make_unique<InitializeTask>();
    initialize->setLanguage(quint8(languageIndex()));
    m_restoring.push_back(std::move(initialize));
    if (Hubs::instance()->count() != 1) {
        auto hubs = std::make_unique<HubsTask>();
        hubs->setHubs(Hubs::instance()->count());
        m_restoring.push_back(std::move(hubs));
    }
    if (m_accepted)
        m_restoring.push_back(m_accepted->task.clone());
    sendNextRestoring();
}

void STaskManager::sendNextRestoring()
{
    const std::unique_ptr<Task> task = std::move(m_restoring.front());
    m_restoring.pop_front();
    task->setIdentifier(nextIdentifier());
    m_resending = task->identifier();
    m_resendingType = task->type();
    send(*task);
}

void STaskManager::finishRestoring(const Report& report)
{
    m_resending = 0;
    if (report.type() != m_resendingType) {
        ErrorReport error;
        if (report.type() == MessageType::Error)
            error = static_cast<const ErrorReport&>(report);
        else
            error.setRecords(report.records());
        failHeld(error);
        return;
    }
    // Accepted on a connection that is gone already: the newer one starts from the beginning.
    if (m_client->connection() != m_restoringConnection)
        return restore();
    if (!m_restoring.empty())
        return sendNextRestoring();
    // Handlers may send tasks of their own, which queue anew; these go first, in their order.
    for (std::unique_ptr<Task>& task : std::exchange(m_held, {}))
        sendHeld(std::move(task));
}

void STaskManager::failHeld(const ErrorReport& error)
{
    m_resending = 0;
    m_restoring.clear();
    for (const std::unique_ptr<Task>& task : std::exchange(m_held, {}))
        fail(task->identifier(), error);
}

void STaskManager::failHeldLater(const QString& text)
{
    m_resending = 0;
    m_restoring.clear();
    QVector<int> identifiers;
    for (const std::unique_ptr<Task>& task : std::exchange(m_held, {}))
        identifiers << task->identifier();
    if (identifiers.isEmpty())
        return;
    // A handler may open a dialog, which must not run inside the call that ended the round.
    QMetaObject::invokeMethod(
        this,
        [this, identifiers, text] {
            for (int identifier : identifiers)
                fail(identifier, ErrorReport(identifier, text));
        },
        Qt::QueuedConnection);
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
    else if (needsRestoring(*task))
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
    if (const auto sent = m_sentState.constFind(identifier); sent != m_sentState.cend()) {
        if (report->type() == sent->type) {
            switch (sent->type) {
            case MessageType::Initialize:
                m_initialized = sent->connection;
                break;
            case MessageType::Hubs:
                m_hubsSet = sent->connection;
                break;
            default:
                m_accepted = ConnectionSettings{*sent->settings, sent->connection};
                break;
            }
        }
        m_sentState.erase(sent);
    }
    if (identifier != 0 && identifier == m_resending) {
        finishRestoring(*report);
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
    m_sentState.remove(identifier);
    if (identifier == m_resending) {
        finishRestoring(ErrorReport(identifier, tr("Time-out")));
        return;
    }
    if (SReportListener* listener = m_identifiersReportListeners.take(identifier))
        listener->onErrorReport(ErrorReport(identifier, tr("Time-out")));
}
