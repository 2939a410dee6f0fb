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
/// It also keeps every measurement under the settings that the screens chose. The instrument holds one set
/// of measuring settings, and every screen measures under the set that the instrument last accepted from
/// it; the manager remembers that set and the connection it was accepted on. An instrument that restarted
/// comes back with its own defaults on a new connection, which the screens are not told of. So a measuring
/// task (Eri, Lab, Resistance, Sp) that would be the first on a new connection waits while the remembered
/// settings go out again, and follows once the instrument has accepted them. If it refuses them, or they
/// time out, the measuring task's listener gets that error under the task's own identifier and the task is
/// not sent; the next measuring task sends the settings again first. Leaving the instrument ends the held
/// measurements with "No connection", so that nothing of one connection holds up the next.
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

    /// Settings that went out on a connection, or that the instrument accepted on it.
    struct ConnectionSettings
    {
        SettingsTask task;
        int connection = 0;
    };

    int nextIdentifier();
    void send(const Task& task);
    bool needsSettings(const Task& task) const;
    void hold(std::unique_ptr<Task> task);
    void resendSettings();
    void finishResending(const Report& report);
    void sendHeld(std::unique_ptr<Task> task);
    void fail(int identifier, const ErrorReport& error);
    void startTimeout(int identifier, int milliseconds);
    void on_connected(bool connected);
    void on_report(const Report* report);
    void on_timeout(int identifier);

    Client* m_client = nullptr;
    quint32 m_identifier = 1;                                  ///< The last one given out.
    QHash<int, SReportListener*> m_identifiersReportListeners; ///< Pending tasks; null once abandoned.

    QHash<int, ConnectionSettings> m_sentSettings; ///< Settings tasks not answered yet, by identifier.
    std::optional<ConnectionSettings> m_accepted;  ///< The settings last accepted by this instrument.
    int m_resending = 0;                           ///< The identifier of the settings sent again, or 0.
    std::deque<std::unique_ptr<Task>> m_held;      ///< Measuring tasks that wait for m_resending.
};

/// The model of the connected instrument. There must be a connection, as there is for every screen behind the
/// session menu.
inline const Instrument* connectedInstrument()
{
    const Client* client = STaskManager::instance()->client();
    Q_CHECK_PTR(client);
    return client->instrument();
}
