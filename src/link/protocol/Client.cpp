/*
 * Turns the socket's byte stream into queued reports and emits them from the event loop. Bytes
 * pass through m_buffer, decodeFrame() and decodeReport() into m_reports, which deliverReports()
 * empties. dropLink() puts its error reports into the same queue, behind the replies already read.
 * A refusal in sendTask() bypasses the queue and is emitted before that call returns.
 */
#include "link/protocol/Client.h"

#include "core/Constants.h"
#include "link/protocol/Frame.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Sockets.h"
#include "link/protocol/Task.h"

#include <QPointer>
#include <QTcpSocket>

#include <utility>

namespace {

std::unique_ptr<Report> decodeReport(const Payload& payload)
{
    // A report class missing from this list decodes to null, and processNewReport() then drops its
    // frames without a log line.
    return decodeMessage<Report, CancelReport, CommandReport, EriReport, ErrorReport, FindReport, HubsReport,
                         InitializeReport, LabReport, ResistanceReport, SensorsReport, SettingsReport,
                         SpReport, HiddenReport>(payload);
}

} // namespace

Client::Client(std::unique_ptr<Instrument> instrument, const QHostAddress& hostAddress, QObject* parent)
    : QObject(parent)
    , m_instrument(std::move(instrument))
    , m_hostAddress(hostAddress)
    , m_buffer(propertyDelimiter)
{
    Q_CHECK_PTR(m_instrument.get());
    createTcpSocket();
}

Client::~Client() = default;

void Client::connectToHost()
{
    m_tcpSocket->connectToHost(m_hostAddress, commandPort);
}

void Client::sendTask(const Task* task, bool endedByLoss)
{
    if (!m_tcpSocket) {
        createTcpSocket();
        connectToHost();
        // The task itself is not kept for the new socket. Connecting comes first, so connection()
        // already gives the new number while receivers handle the refusal.
        emit s_report(noConnectionReport(task->identifier()).get());
        return;
    }
    if (task->timeout() == 0 || endedByLoss)
        m_endedByLoss << task->identifier();
    m_tcpSocket->write(encodeFrame(*task));
}

void Client::createTcpSocket()
{
    m_tcpSocket = new QTcpSocket(this);
    // The first socket gets number 1, which leaves 0 for STaskManager to mean no connection.
    ++m_connection;
    connect(m_tcpSocket, &QTcpSocket::connected, this, &Client::on_connected);
    connect(m_tcpSocket, &QTcpSocket::readyRead, this, &Client::on_readyRead);
    connect(m_tcpSocket, &QTcpSocket::errorOccurred, this, &Client::on_errorOccurred);
}

void Client::on_connected()
{
    emit s_connected(true);
}

void Client::on_readyRead()
{
    readFrames();
    // Checked after the complete frames are cut out, so only the unfinished rest counts towards
    // the limit.
    if (m_buffer.isOverfull())
        dropLink(QStringLiteral("no frame delimiter within %1 bytes").arg(DelimitedBuffer::capacity));
}

void Client::on_errorOccurred()
{
    const QString reason = m_tcpSocket->errorString();
    // Replies may have arrived just before the loss. Reading them first takes their tasks off
    // m_endedByLoss, so that these do not get an error report as well.
    if (m_tcpSocket->bytesAvailable() > 0)
        readFrames();
    dropLink(reason);
}

void Client::readFrames()
{
    const QByteArrayList frames = m_buffer.append(m_tcpSocket->readAll());
    for (const QByteArray& frame : frames)
        processNewReport(frame);
}

void Client::processNewReport(const QByteArray& frame)
{
    const std::optional<Payload> payload = decodeFrame(frame);
    if (!payload) {
        qWarning("Client::processNewReport, hash != QCryptographicHash::hash(payload, "
                 "QCryptographicHash::Sha256)");
        return;
    }
    if (std::unique_ptr<Report> report = decodeReport(*payload)) {
        m_endedByLoss.removeOne(report->identifier());
        enqueue(std::move(report));
    }
}

void Client::dropLink(const QString& reason)
{
    qWarning("Client::on_errorOccurred, %s", qUtf8Printable(reason));
    discardSocket(m_tcpSocket);
    // Half a frame would spoil the first reply of the next connection.
    m_buffer.clear();
    // Nothing else would ever end the wait for these.
    for (int identifier : std::exchange(m_endedByLoss, {}))
        enqueue(noConnectionReport(identifier));
    emit s_connected(false);
}

void Client::enqueue(std::unique_ptr<Report> report)
{
    m_reports.push_back(std::move(report));
    // Three frames in one read schedule a single call, which emits all three reports.
    if (!std::exchange(m_delivering, true))
        QMetaObject::invokeMethod(this, &Client::deliverReports, Qt::QueuedConnection);
}

void Client::deliverReports()
{
    // A receiver's modal dialog runs an event loop, in which this client may be deleted.
    const QPointer<Client> alive(this);
    while (!m_reports.empty()) {
        // Taken off the queue before the emission, since a receiver's event loop may append to
        // m_reports meanwhile.
        const std::unique_ptr<Report> report = std::move(m_reports.front());
        m_reports.pop_front();
        emit s_report(report.get());
        if (!alive)
            return;
    }
    // Cleared only now: a second delivery started inside a receiver's dialog would overtake the
    // report being handled.
    m_delivering = false;
}

std::unique_ptr<Report> Client::noConnectionReport(int identifier)
{
    return std::make_unique<ErrorReport>(identifier, noConnectionText());
}

QString Client::noConnectionText()
{
    return tr("No connection with server");
}
