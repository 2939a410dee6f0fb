/*
 * Receives a software block over TCP, checks it and answers with text datagrams over UDP. accept()
 * starts an upload, receive() appends what arrives, and the peer's disconnection is the end mark
 * that makes finish() check the whole block and emit one of the two result signals. m_peer and
 * m_block are shared by these steps and belong to the connection accepted last.
 */
#include "upload/UploadServer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>

UploadServer::UploadServer(const QHostAddress& address, QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_server(new QTcpServer(this))
    , m_reporter(new QUdpSocket(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &UploadServer::accept);
    setReportSource({});
}

UploadServer::~UploadServer() = default;

bool UploadServer::listen()
{
    return m_server->listen(m_address, uploadPort);
}

void UploadServer::setReportSource(const QHostAddress& source)
{
    // A bound socket cannot be bound again, so it is closed first; port 0 lets the system choose
    // the sending port.
    m_reporter->abort();
    m_reporter->bind(source.isNull() ? m_address : source, 0);
}

void UploadServer::report(const QByteArray& text)
{
    m_reporter->writeDatagram(text, m_peer, progressPort);
}

void UploadServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_peer = socket->peerAddress();
        m_block.clear();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { receive(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { finish(socket); });
        report("Receiving the software");
    }
}

void UploadServer::receive(QTcpSocket* socket)
{
    m_block += socket->readAll();
    report(QByteArray("Received ") + QByteArray::number(m_block.size()) + " bytes");
}

void UploadServer::finish(QTcpSocket* socket)
{
    m_block += socket->readAll();
    // Deferred, because this runs inside the socket's own signal.
    socket->deleteLater();

    QString instrumentName;
    QByteArray software;
    const QString reason = check(m_block, instrumentName, software);
    if (!reason.isEmpty()) {
        report("Update failed: " + reason.toLatin1());
        emit s_refused(reason);
        return;
    }
    report("Software for " + instrumentName.toLatin1() + " installed, " +
           QByteArray::number(software.size()) + " bytes");
    emit s_installed(instrumentName, software);
}

QString UploadServer::check(const QByteArray& block, QString& instrumentName, QByteArray& software)
{
    if (block.size() < 4)
        return "the block is too short";
    const quint32 length = qFromBigEndian<quint32>(block.constData());
    // qUncompress reads the same 4-byte big-endian prefix itself, so it gets the whole block. It
    // treats the length only as a size hint, hence the comparison below. A block of four zero
    // bytes passes both checks with empty content and is refused at the fields.
    const QByteArray content = qUncompress(block);
    if (content.isEmpty() && length != 0)
        return "the content is not a zlib stream";
    if (quint32(content.size()) != length)
        return "the content has another length";

    QDataStream stream(content);
    // The version and byte order fix the layout of the fields, so they must match what the sender
    // wrote with.
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setByteOrder(QDataStream::BigEndian);
    QByteArray digest;
    stream >> instrumentName >> software >> digest;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return "the fields are damaged";
    if (digest != QCryptographicHash::hash(software, QCryptographicHash::Md5))
        return "the digest does not match the software";
    return {};
}
