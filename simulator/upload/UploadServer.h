#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

/// The instrument's software upload service, for trying the program and for its tests.
///
/// It listens on TCP 24812 and takes one block per connection, until the peer closes. It then checks the
/// block: the 4-byte length of the content, the zlib stream, the name, image and digest fields with nothing
/// after them, and the MD5 digest of the image. Meanwhile it reports its progress as Latin-1 datagrams to
/// UDP 24813 of the address that connected.
class UploadServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 uploadPort = 24812;
    static constexpr quint16 progressPort = 24813;

    explicit UploadServer(const QHostAddress& address, QObject* parent = nullptr);
    ~UploadServer() override;

    /// False when the port cannot be had.
    bool listen();

    /// Sends the reports from this address from now on, as a stranger on the network would; a null one
    /// restores the listening address.
    void setReportSource(const QHostAddress& source);

    /// Sends one report to the address that connected last.
    void report(const QByteArray& text);

signals:
    void s_installed(const QString& instrumentName, const QByteArray& software);
    void s_refused(const QString& reason);

private:
    void accept();
    void receive(QTcpSocket* socket);
    void finish(QTcpSocket* socket);
    /// The reason the block is refused; empty when it is sound.
    static QString check(const QByteArray& block, QString& instrumentName, QByteArray& software);

    QHostAddress m_address;
    QHostAddress m_peer;
    QTcpServer* m_server;
    QUdpSocket* m_reporter;
    QByteArray m_block;
};
