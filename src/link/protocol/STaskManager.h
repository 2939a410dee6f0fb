#pragma once

#include "core/Singleton.h"
#include "link/protocol/Client.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class SReportListener;

/// The way to the instrument for every screen. It stamps each task with an identifier and brings exactly one
/// outcome back to the task's listener: the answer, or an error report. Only a task without a time-out whose
/// answer is lost on a living link gets none.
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

    int nextIdentifier();
    void startTimeout(int identifier, int milliseconds);
    void on_connected(bool connected);
    void on_report(const Report* report);
    void on_timeout(int identifier);

    Client* m_client = nullptr;
    quint32 m_identifier = 1;                                  ///< The last one given out.
    QHash<int, SReportListener*> m_identifiersReportListeners; ///< Pending tasks; null once abandoned.
};

/// The model of the connected instrument. There must be a connection, as there is for every screen behind the
/// session menu.
inline const Instrument* connectedInstrument()
{
    const Client* client = STaskManager::instance()->client();
    Q_CHECK_PTR(client);
    return client->instrument();
}
