#pragma once

#include "link/protocol/DelimitedBuffer.h"
#include "models/Instrument.h"

#include <QHostAddress>
#include <QObject>
#include <QVector>

#include <deque>
#include <memory>

class QTcpSocket;
class Report;
class Task;

/// The connection to one instrument's command server, and the owner of that instrument's model. Only
/// STaskManager drives it; screens ask it for the instrument and nothing else.
///
/// Received reports are handed on from the event loop, never from inside the socket, once each and in order.
/// A receiver may therefore run a modal dialog: whatever arrives meanwhile follows when it returns.
///
/// When the link drops, each unanswered task without a time-out, or sent to be ended by a loss, gets an error
/// report with noConnectionText(), after the reports that did arrive. The next task is refused at once with
/// that text and starts a new connection.
///
/// Each connection has its own number: what the instrument was told on one may be gone on the next, since
/// the instrument may have restarted in between.
class Client : public QObject
{
    Q_OBJECT

public:
    Client(std::unique_ptr<Instrument> instrument, const QHostAddress& hostAddress,
           QObject* parent = nullptr);
    ~Client() override;

    /// The outcome comes as s_connected(); a failure may come before this returns.
    void connectToHost();

    /// A task with a time-out is answered on a lost link only when `endedByLoss`; otherwise its time-out ends
    /// the wait.
    void sendTask(const Task* task, bool endedByLoss = false);

    /// What the link says of a task that a lost connection ended.
    static QString noConnectionText();

    const Instrument* instrument() const { return m_instrument.get(); }

    /// The number of the connection that the next task travels on; it grows with each new socket.
    int connection() const { return m_connection; }

signals:
    void s_connected(bool connected);

    /// The report exists only during the emission.
    void s_report(const Report* report);

private:
    void createTcpSocket();
    void on_connected();
    void on_readyRead();
    void on_errorOccurred();

    void readFrames();
    void processNewReport(const QByteArray& frame);
    void dropLink(const QString& reason);
    void enqueue(std::unique_ptr<Report> report);
    void deliverReports();
    static std::unique_ptr<Report> noConnectionReport(int identifier);

    const std::unique_ptr<Instrument> m_instrument;
    const QHostAddress m_hostAddress;
    QTcpSocket* m_tcpSocket = nullptr; ///< Null from a socket error until the next task.
    DelimitedBuffer m_buffer;
    QVector<int> m_endedByLoss; ///< Sent on this socket, not answered yet, and answered when the link drops.
    std::deque<std::unique_ptr<Report>> m_reports;
    bool m_delivering = false; ///< deliverReports() is scheduled or running.
    int m_connection = 0;
};
