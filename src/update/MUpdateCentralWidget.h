#pragma once

#include "ui_MUpdateCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QAbstractSocket>
#include <QHostAddress>

class QTcpSocket;
class QUdpSocket;

/// The last step of a software update: sends one checked package to the instrument at a typed or preset
/// address over a connection of its own, and shows the progress texts that the instrument sends back.
///
/// The block is built once and sent unchanged. After one complete transfer the controls stay disabled; after
/// a failed one they are enabled again, so that the operator can correct the address. Only datagrams from
/// the address uploaded to are shown, and never as markup.
class MUpdateCentralWidget : public CentralWidget, private Ui::MUpdateCentralWidget
{
    Q_OBJECT

public:
    MUpdateCentralWidget(const QString& instrumentName, const QByteArray& software,
                         QWidget* parent = nullptr);

    /// Puts the keyboard focus where the operator types the address.
    void activate() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startUpload();
    /// Drops the transfer, says why and gives the controls back for another try.
    void fail(const QString& error);
    void setControlsEnabled(bool enabled);
    void on_connected();
    void on_bytesWritten(qint64 bytes);
    void on_errorOccurred(QAbstractSocket::SocketError error);
    void on_readyRead();

    QByteArray m_uploadData;
    QTcpSocket* m_tcpSocket = nullptr; ///< Of the running transfer; null when none runs.
    QUdpSocket* m_udpSocket;
    QHostAddress m_uploadAddress; ///< Whose datagrams are shown.
    qint64 m_bytesWritten = 0;
};
