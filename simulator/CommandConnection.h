#pragma once

#include "link/protocol/DelimitedBuffer.h"
#include "simulator/Simulator.h"

#include <QObject>

#include <deque>
#include <memory>
#include <optional>

class QTcpSocket;
class QTimer;
class Report;
class Task;

/// One client of the command port: cuts its frames, answers its tasks in order, and runs at most one
/// measurement at a time.
class CommandConnection : public QObject
{
    Q_OBJECT

public:
    CommandConnection(QTcpSocket* socket, Simulator* simulator);

    /// Ends the connection at once.
    void drop();

private:
    struct Measurement
    {
        std::unique_ptr<Report> report;
        std::optional<Failure> failure;
        QTimer* timer = nullptr;
    };

    struct Piece
    {
        QByteArray bytes;
        int pauseBefore = 0; ///< In milliseconds.
        /// The reply that this piece completes.
        std::optional<std::pair<MessageType, int>> completes;
    };

    void on_readyRead();
    void handle(const Task& task);
    void cancel(const Task& task, std::optional<Failure> failure);
    void finishMeasurement();
    void reply(std::unique_ptr<Report> report, std::optional<Failure> failure);
    void push(Piece piece);
    void drain();

    QTcpSocket* m_socket;
    Simulator* m_simulator;
    DelimitedBuffer m_buffer;
    std::optional<Measurement> m_measurement;
    std::deque<Piece> m_outgoing;
    bool m_pausing = false;
};
