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
    connect(m_client, &Client::s_connected, this, &STaskManager::on_linkChanged);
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
    m_hubsSent = false;
    m_accepted.reset();
    m_lostConnection = 0;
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
    if (task->type() == MessageType::Hubs)
        m_hubsSent = true;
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
    // Later measurements queue behind those that the round holds, in their order. An initialisation is
    // missing only after one was accepted on an earlier connection.
    const int connection = m_client->connection();
    return m_roundConnection != 0 || (m_initialized != 0 && m_initialized != connection) ||
           hubsMissing(connection) || isMissing(RoundStep::Settings, connection);
}

bool STaskManager::isMissing(RoundStep step, int connection) const
{
    switch (step) {
    case RoundStep::Initialize:
        return m_initialized != connection;
    case RoundStep::Hubs:
        return hubsMissing(connection);
    case RoundStep::Settings:
        return m_accepted && m_accepted->connection != connection;
    case RoundStep::Done:
        break;
    }
    return false;
}

bool STaskManager::hubsMissing(int connection) const
{
    if (m_hubsSet == connection)
        return false;
    // A restart leaves the main unit alone, which a count of 1 needs given only while the instrument has not
    // accepted one since it was told: it may still drive the hubs of an earlier session.
    return Hubs::instance()->count() != 1 || (m_hubsSent && m_hubsSet == 0);
}

int STaskManager::pendingStateTask(MessageType type, int connection) const
{
    // A screen's own task ends on a lost link only with its time-out; the held measurements must not wait
    // that out, as they do not for the round's own tasks, which the link refuses at once.
    if (connection == m_lostConnection)
        return 0;
    for (auto sent = m_sentState.cbegin(); sent != m_sentState.cend(); ++sent) {
        if (sent->type == type && sent->connection == connection && sent.key() != m_resending)
            return sent.key();
    }
    return 0;
}

MessageType STaskManager::typeOf(RoundStep step)
{
    switch (step) {
    case RoundStep::Initialize:
        return MessageType::Initialize;
    case RoundStep::Hubs:
        return MessageType::Hubs;
    case RoundStep::Settings:
    case RoundStep::Done:
        break;
    }
    return MessageType::Settings;
}

std::unique_ptr<Task> STaskManager::roundTask(RoundStep step) const
{
    // The same as the session menu, the hubs screen and the settings dialog send, so that the instrument
    // answers in the program's language and drives the hubs that the screens count.
    switch (step) {
    case RoundStep::Initialize: {
        auto initialize = std::make_unique<InitializeTask>();
        initialize->setLanguage(quint8(languageIndex()));
        return initialize;
    }
    case RoundStep::Hubs: {
        auto hubs = std::make_unique<HubsTask>();
        hubs->setHubs(Hubs::instance()->count());
        return hubs;
    }
    case RoundStep::Settings:
        return m_accepted->task.clone();
    case RoundStep::Done:
        break;
    }
    return nullptr;
}

void STaskManager::hold(std::unique_ptr<Task> task)
{
    // The round under way was for a connection that is gone: its answers can no longer come, and what it
    // holds ends as the lost link's. This task starts a fresh round on the newer connection.
    if (m_roundConnection != 0 && m_roundConnection != m_client->connection())
        failHeldLater(Client::noConnectionText());
    m_held.push_back(std::move(task));
    if (m_roundConnection == 0)
        startRound();
}

void STaskManager::startRound()
{
    m_roundConnection = m_client->connection();
    m_roundStep = RoundStep::Initialize;
    m_resending = 0;
    m_awaited = 0;
    continueRound();
}

void STaskManager::continueRound()
{
    if (m_roundConnection == 0)
        return;
    // Accepted on a connection that is gone already: the newer one starts from the beginning.
    const int connection = m_client->connection();
    if (connection != m_roundConnection)
        return startRound();
    for (; m_roundStep != RoundStep::Done; m_roundStep = RoundStep(int(m_roundStep) + 1)) {
        if (!isMissing(m_roundStep, connection))
            continue;
        // A screen's own task of this kind is on its way and will be answered first: sending the program's
        // copy now could undo what it sets. Its outcome decides whether the round still sends one.
        if (const int pending = pendingStateTask(typeOf(m_roundStep), connection)) {
            m_awaited = pending;
            return;
        }
        const std::unique_ptr<Task> task = roundTask(m_roundStep);
        m_roundStep = RoundStep(int(m_roundStep) + 1);
        task->setIdentifier(nextIdentifier());
        m_resending = task->identifier();
        m_resendingType = task->type();
        return send(*task);
    }
    endRound();
    // Handlers may send tasks of their own, which queue anew; these go first, in their order.
    for (std::unique_ptr<Task>& task : std::exchange(m_held, {}))
        sendHeld(std::move(task));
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
    continueRound();
}

void STaskManager::endRound()
{
    m_roundConnection = 0;
    m_roundStep = RoundStep::Done;
    m_resending = 0;
    m_awaited = 0;
}

void STaskManager::failHeld(const ErrorReport& error)
{
    endRound();
    for (const std::unique_ptr<Task>& task : std::exchange(m_held, {}))
        fail(task->identifier(), error);
}

void STaskManager::failHeldLater(const QString& text)
{
    endRound();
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

void STaskManager::on_linkChanged(bool connected)
{
    if (connected)
        return;
    m_lostConnection = m_client->connection();
    if (m_awaited != 0 && m_roundConnection == m_lostConnection)
        failHeldLater(Client::noConnectionText());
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
        // The round goes on before the screen hears, whose error dialog would hold it up.
        if (m_awaited != 0 && identifier == m_awaited) {
            m_awaited = 0;
            continueRound();
        }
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
    if (identifier == m_awaited) {
        m_awaited = 0;
        continueRound();
    }
    if (SReportListener* listener = m_identifiersReportListeners.take(identifier))
        listener->onErrorReport(ErrorReport(identifier, tr("Time-out")));
}
