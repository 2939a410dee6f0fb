#pragma once

#include "core/Singleton.h"
#include "link/protocol/Client.h"
#include "link/protocol/tasks/SettingsTask.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>

class ErrorReport;
class SReportListener;

/// The way to the instrument for every screen. It stamps each task with an identifier and brings exactly one
/// outcome back to the task's listener: the answer, or an error report. Only a task without a time-out whose
/// answer is lost on a living link gets none.
///
/// It also keeps every measurement under the state that the program gave the instrument: the language of its
/// answers, the hubs in use and the measuring settings that the screens chose. The manager remembers the
/// connection on which the instrument last accepted each of them; only an answer of the task's own type is
/// an acceptance. An instrument that restarted comes back on a new connection at its own language, with one
/// hub and its default settings, which the screens are not told of. So a measuring task (Eri, Lab,
/// Resistance, Sp) is held while any of them is not yet accepted on the connection it would travel on: the
/// initialisation in the program's language, the hub count when it is not 1 (or while no count has been
/// accepted since the program told the instrument one), and the settings last accepted. A round gives back
/// what is missing, one task after the other, each made from what the program holds when it goes out; what
/// the instrument accepts meanwhile from a screen stands, and a screen's own task that is still on its way
/// is waited for instead of being followed by an older copy. The held tasks follow once the instrument has
/// accepted all of it. If it refuses one, or one times out, each held task's listener gets that error under
/// the task's own identifier and the task is not sent; the next measuring task starts a fresh round. A lost
/// link ends the wait at once with the link's own "No connection with server", and a measuring task that
/// comes after a newer connection exists waits for a fresh round on that connection. Leaving the instrument
/// ends the held measurements with "No connection", so that nothing of one connection holds up the next.
class STaskManager : public QObject, public Singleton<STaskManager>
{
    Q_OBJECT

public:
    /// Drops any connection and starts a new one. False when no model has that name; otherwise the outcome
    /// comes as s_connected(), a failure possibly before this returns.
    bool connectToHost(const QString& instrumentName, const QHostAddress& address);
    void disconnectFromHost();

    /// Null without a connection.
    Client* client() const { return m_client; }

    /// The task is not kept. Without a connection the listener's error handler runs before this returns.
    void sendTask(SReportListener* listener, Task* task);

    /// The outcomes of the listener's pending tasks will reach nobody.
    void removeListener(const SReportListener* listener);

signals:
    /// The outcome of connectToHost(); later losses of the link are not announced.
    void s_connected(bool connected);

    /// The records of every report, whoever it is for.
    void s_records(const QStringList& records);

private:
    friend Singleton;
    STaskManager() = default;

    /// A task that sets part of the instrument's state, sent on a connection and not answered yet.
    struct SentState
    {
        MessageType type;
        int connection = 0;
        std::optional<SettingsTask> settings; ///< For a settings task.
    };

    /// Settings that the instrument accepted, and the connection it accepted them on.
    struct ConnectionSettings
    {
        SettingsTask task;
        int connection = 0;
    };

    /// What a round gives back, in this order: the settings last, as an initialisation may reset them.
    enum class RoundStep { Initialize, Hubs, Settings, Done };

    static MessageType typeOf(RoundStep step);
    int nextIdentifier();
    void send(const Task& task);
    bool needsRestoring(const Task& task) const;
    bool isMissing(RoundStep step, int connection) const;
    bool hubsMissing(int connection) const;
    int pendingStateTask(MessageType type, int connection) const;
    std::unique_ptr<Task> roundTask(RoundStep step) const;
    void hold(std::unique_ptr<Task> task);
    void startRound();
    void continueRound();
    void finishRestoring(const Report& report);
    void endRound();
    void failHeld(const ErrorReport& error);
    void failHeldLater(const QString& text);
    void sendHeld(std::unique_ptr<Task> task);
    void fail(int identifier, const ErrorReport& error);
    void startTimeout(int identifier, int milliseconds);
    void on_connected(bool connected);
    void on_linkChanged(bool connected);
    void on_report(const Report* report);
    void on_timeout(int identifier);

    Client* m_client = nullptr;
    quint32 m_identifier = 1;                                  ///< The last one given out.
    QHash<int, SReportListener*> m_identifiersReportListeners; ///< Pending tasks; null once abandoned.

    /// Initialisation, hubs and settings tasks not answered yet, by identifier.
    QHash<int, SentState> m_sentState;
    int m_initialized = 0; ///< The connection on which the instrument last accepted an initialisation, or 0.
    int m_hubsSet = 0;     ///< The connection on which it last accepted a hub count, or 0.
    bool m_hubsSent = false;                      ///< A hub count was sent to this instrument.
    std::optional<ConnectionSettings> m_accepted; ///< The settings last accepted by this instrument.

    int m_roundConnection = 0;               ///< The connection that the round under way is for, or 0.
    RoundStep m_roundStep = RoundStep::Done; ///< What the round considers next.
    int m_resending = 0;                     ///< The identifier of the round's own task on its way, or 0.
    MessageType m_resendingType = MessageType::Settings; ///< The type of that task.
    int m_awaited = 0; ///< A screen's own task that the round waits for instead of sending its own, or 0.
    int m_lostConnection = 0;                 ///< The connection that the link last lost, or 0.
    std::deque<std::unique_ptr<Task>> m_held; ///< Measuring tasks that wait for the round.
};

/// The model of the connected instrument. There must be a connection, as there is for every screen behind the
/// session menu.
inline const Instrument* connectedInstrument()
{
    const Client* client = STaskManager::instance()->client();
    Q_CHECK_PTR(client);
    return client->instrument();
}
