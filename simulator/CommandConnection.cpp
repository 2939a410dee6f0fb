/*
 * Turns the bytes of one client into tasks and the instrument's answers back into bytes.
 * on_readyRead() cuts and decodes frames, handle() gets the answer and either replies at once or
 * holds the report until a timer ends, and reply() encodes it and queues pieces that drain()
 * writes in order. A failure ordered for a task is taken once and travels with it to reply(). A
 * null m_socket marks an ended connection.
 */
#include "simulator/CommandConnection.h"

#include "core/Constants.h"
#include "link/protocol/Frame.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Sockets.h"
#include "link/protocol/Tasks.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {

/// In milliseconds between the pieces of a reply sent in fragments: long enough for each to arrive alone.
constexpr int fragmentPause = 15;

/// In milliseconds before a late reply: long enough for the program to send more, well within a time-out.
constexpr int latePause = 1000;

// Tasks of a type that is not listed here are not decoded, so a new task type has to be added.
std::unique_ptr<Task> decodeTask(const Payload& payload)
{
    return decodeMessage<Task, CancelTask, CommandTask, EriTask, FindTask, HubsTask, InitializeTask, LabTask,
                         ResistanceTask, SensorsTask, SettingsTask, SpTask, HiddenTask>(payload);
}

/// Where a frame is cut when it goes out in fragments: inside the payload's count, inside the body and twice
/// inside the delimiter.
QList<int> fragmentCuts(int size)
{
    // The cuts must ascend, because reply() sends the bytes between one cut and the next. In a
    // frame of 200 bytes the first two are 2 and 100 and the last is 197.
    return {2, size / 2, size - int(propertyDelimiter.size()) + 5, size - 3};
}

/// A command report, or a cancel report where the task's own is a command report.
std::unique_ptr<Report> otherTypeReport(const Report& report)
{
    std::unique_ptr<Report> other;
    if (report.type() == MessageType::Command)
        other = std::make_unique<CancelReport>();
    else
        other = std::make_unique<CommandReport>();
    // The identifier is kept, so the type is what does not fit the task.
    other->setIdentifier(report.identifier());
    other->setRecords({QStringLiteral("an answer of another type")});
    return other;
}

} // namespace

CommandConnection::CommandConnection(QTcpSocket* socket, Simulator* simulator)
    : QObject(simulator)
    , m_socket(socket)
    , m_simulator(simulator)
    , m_buffer(propertyDelimiter)
{
    // The connection owns the socket from here on, so the two are destroyed together.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &CommandConnection::on_readyRead);
    connect(socket, &QTcpSocket::disconnected, this, &CommandConnection::drop);
    connect(socket, &QTcpSocket::errorOccurred, this, &CommandConnection::drop);
}

void CommandConnection::drop()
{
    // A lost link can raise both disconnected and errorOccurred; the second call ends here.
    if (!m_socket)
        return;
    discardSocket(m_socket);
    // Measurement holds a plain pointer, so resetting it would leave the timer running until this
    // object is destroyed.
    if (m_measurement)
        delete m_measurement->timer;
    m_measurement.reset();
    // drop() can run inside a signal of the socket or within the loop of on_readyRead(), so the
    // object must outlive the call.
    deleteLater();
}

void CommandConnection::on_readyRead()
{
    const QByteArrayList frames = m_buffer.append(m_socket->readAll());
    for (const QByteArray& frame : frames) {
        const std::optional<Payload> payload = decodeFrame(frame);
        if (!payload) {
            qWarning("CommandConnection::on_readyRead, a frame with a bad digest");
            continue;
        }
        if (std::unique_ptr<Task> task = decodeTask(*payload))
            handle(*task);
        // handle() may have dropped the link; the frames still in the list are then abandoned.
        if (!m_socket)
            return;
    }
    if (m_buffer.isOverfull())
        drop();
}

void CommandConnection::handle(const Task& task)
{
    emit m_simulator->s_taskReceived(task.type(), task.identifier());
    // Taken before any other check, so an ordered failure is used up by this task even if the
    // instrument turns out to be busy.
    const std::optional<Failure> failure = m_simulator->takeFailure(task.type());
    // The task never reaches the instrument in this case, so settings sent with it do not take
    // effect.
    if (failure == Failure::NoReply)
        return;
    if (failure == Failure::DropLink)
        return drop();
    if (task.type() == MessageType::Cancel)
        return cancel(task, failure);

    const bool measuring = SimulatedInstrument::isMeasuring(task.type());
    if (measuring && m_measurement) {
        return reply(
            std::make_unique<ErrorReport>(task.identifier(), QStringLiteral("The instrument is busy")),
            failure);
    }
    // The answer is worked out at the start and only its report is held back, so settings that
    // arrive during the measurement do not change it.
    Answer answer = m_simulator->m_instrument->answer(task);
    const bool fast = m_simulator->m_instrument->options().fast;
    if (!measuring || fast || answer.report->type() == MessageType::Error)
        return reply(std::move(answer.report), failure);

    m_measurement = Measurement{std::move(answer.report), failure, new QTimer(this)};
    m_measurement->timer->setSingleShot(true);
    connect(m_measurement->timer, &QTimer::timeout, this, &CommandConnection::finishMeasurement);
    m_measurement->timer->start(answer.duration);
}

void CommandConnection::cancel(const Task& task, std::optional<Failure> failure)
{
    // The interrupted task gets its own reply first, an error under its own identifier and without
    // the failure ordered for it; the cancel report follows.
    if (m_measurement) {
        const int identifier = m_measurement->report->identifier();
        delete m_measurement->timer;
        m_measurement.reset();
        reply(std::make_unique<ErrorReport>(identifier, QStringLiteral("Measurement cancelled")),
              std::nullopt);
    }
    reply(m_simulator->m_instrument->answer(task).report, failure);
}

void CommandConnection::finishMeasurement()
{
    if (!m_measurement)
        return;
    Measurement measurement = std::move(*m_measurement);
    // Cleared before the reply goes out, so whoever reacts to s_replied finds the connection free
    // for the next measurement.
    m_measurement.reset();
    // This runs inside the timer's own signal, where deleting it directly would pull it away from
    // under the call.
    measurement.timer->deleteLater();
    reply(std::move(measurement.report), measurement.failure);
}

void CommandConnection::reply(std::unique_ptr<Report> report, std::optional<Failure> failure)
{
    if (failure == Failure::ErrorReport) {
        auto error = std::make_unique<ErrorReport>(report->identifier(), Simulator::orderedErrorText);
        error->setRecords(
            {QStringLiteral("failure ordered"), QStringLiteral("task %1").arg(report->identifier())});
        report = std::move(error);
    }
    if (failure == Failure::OtherType)
        report = otherTypeReport(*report);
    if (failure)
        damageReply(*report, *failure);
    QByteArray frame = encodeFrame(*report);
    // Taken after any exchange of the report, so s_replied names the type that is really sent.
    const std::pair<MessageType, int> completes(report->type(), report->identifier());
    if (failure == Failure::BadDigest) {
        // The first digest byte follows the payload and the two counts.
        const int payloadSize = int(qFromBigEndian<quint32>(frame.constData()));
        // With a payload of 100 bytes this is byte 4 + 100 + 4 = 108. XOR with a value other than
        // zero is certain to change it.
        frame[4 + payloadSize + 4] = char(frame[4 + payloadSize + 4] ^ 0x5A);
    }
    if (failure == Failure::Late)
        return push({frame, latePause, completes});
    if (failure != Failure::Fragments)
        return push({frame, 0, completes});
    int begin = 0;
    // Only the last piece carries the reply's type and identifier, so s_replied is emitted once,
    // after the whole frame.
    for (int cut : fragmentCuts(frame.size())) {
        push({frame.mid(begin, cut - begin), begin > 0 ? fragmentPause : 0, std::nullopt});
        begin = cut;
    }
    push({frame.mid(begin), fragmentPause, completes});
}

void CommandConnection::push(Piece piece)
{
    m_outgoing.push_back(std::move(piece));
    drain();
}

void CommandConnection::drain()
{
    // While a pause runs, push() only adds to the queue, so later replies wait behind a late or
    // cut one and the order holds.
    while (m_socket && !m_pausing && !m_outgoing.empty()) {
        Piece& piece = m_outgoing.front();
        // The pause is set to zero as it is read; otherwise the same piece would pause again each
        // time drain() returned to it.
        if (const int pause = std::exchange(piece.pauseBefore, 0); pause > 0) {
            m_pausing = true;
            QTimer::singleShot(pause, this, [this] {
                m_pausing = false;
                drain();
            });
            return;
        }
        m_socket->write(piece.bytes);
        // Hands the bytes to the system now, so that pieces are not gathered in the socket's
        // buffer and sent as one.
        m_socket->flush();
        // Copied because pop_front() destroys the piece that the reference points to.
        const auto completes = piece.completes;
        m_outgoing.pop_front();
        if (completes)
            emit m_simulator->s_replied(completes->first, completes->second);
    }
}
