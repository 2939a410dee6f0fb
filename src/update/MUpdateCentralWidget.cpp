#include "update/MUpdateCentralWidget.h"

#include "core/SettingsStore.h"
#include "link/protocol/Sockets.h"
#include "link/ui/AddressPresets.h"
#include "update/SoftwarePackage.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {

const QString storeName = QStringLiteral("MUpdateCentralWidget");
const QString addressKey = QStringLiteral("m_ipAddressLineEdit");

} // namespace

MUpdateCentralWidget::MUpdateCentralWidget(const QString& instrumentName, const QByteArray& software,
                                           QWidget* parent)
    : CentralWidget(parent)
    , m_uploadData(SoftwarePackage{instrumentName, software}.uploadBlock())
    , m_udpSocket(new QUdpSocket(this))
{
    setupUi(this);
    m_windowTitleLabel->hide();
    stylePlainLabel(m_statusLabel, Qt::AlignCenter);
    // The instrument writes this text; it must not be able to show pictures or links, nor to widen the
    // window past the screen.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setWordWrap(true);
    m_ipAddressLineEdit->setText(SettingsStore(storeName).value(addressKey).toString());

    connect(m_udpSocket, &QUdpSocket::readyRead, this, &MUpdateCentralWidget::on_readyRead);
    connectAddressPresets(m_wifiPushButton, m_ethernetPushButton, m_ipAddressLineEdit, m_updatePushButton);
    connect(m_updatePushButton, &QPushButton::clicked, this, &MUpdateCentralWidget::startUpload);
    connectHelp(m_helpToolButton, this);
}

void MUpdateCentralWidget::closeEvent(QCloseEvent* event)
{
    SettingsStore(storeName).setValue(addressKey, m_ipAddressLineEdit->text());
    CentralWidget::closeEvent(event);
}

void MUpdateCentralWidget::activate()
{
    // Left to itself the focus comes to the first control in the tab order, the Wi-Fi button, and Space
    // would then send the software to the Wi-Fi address instead of the typed one.
    m_ipAddressLineEdit->setFocus();
}

void MUpdateCentralWidget::startUpload()
{
    if (m_tcpSocket)
        return;
    const QHostAddress address = typedHostAddress(m_ipAddressLineEdit);
    if (address.isNull())
        return;
    setControlsEnabled(false);

    m_tcpSocket = new QTcpSocket(this);
    connect(m_tcpSocket, &QTcpSocket::connected, this, &MUpdateCentralWidget::on_connected);
    connect(m_tcpSocket, &QTcpSocket::bytesWritten, this, &MUpdateCentralWidget::on_bytesWritten);
    connect(m_tcpSocket, &QTcpSocket::errorOccurred, this, &MUpdateCentralWidget::on_errorOccurred);
    // Every loopback connection would leave from 127.0.0.1. A stand-in for the instrument on this machine
    // answers the address that connected, so leaving from the dialled one keeps stand-ins on different
    // loopback addresses apart. The bind fails where that address does not exist (::1 on a machine without
    // IPv6); the socket may have reported that already, and then it is gone.
    if (address.isLoopback() && !m_tcpSocket->bind(address)) {
        if (m_tcpSocket)
            fail(m_tcpSocket->errorString());
        return;
    }
    m_tcpSocket->connectToHost(address, uploadPort, QIODevice::ReadWrite);
}

void MUpdateCentralWidget::fail(const QString& error)
{
    discardSocket(m_tcpSocket);
    showMessage(error);
    setControlsEnabled(true);
}

void MUpdateCentralWidget::setControlsEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_wifiPushButton, m_ethernetPushButton, m_ipAddressLineEdit,
                                         m_helpToolButton, m_updatePushButton})
        control->setEnabled(enabled);
}

void MUpdateCentralWidget::on_connected()
{
    m_bytesWritten = 0;
    m_uploadAddress = m_tcpSocket->peerAddress();
    // The reports come in through the interface that reaches the instrument. A failed bind only means that
    // no progress is shown; the transfer goes on.
    m_udpSocket->abort();
    m_udpSocket->bind(m_tcpSocket->localAddress(), uploadProgressPort);
    m_tcpSocket->write(m_uploadData);
}

void MUpdateCentralWidget::on_bytesWritten(qint64 bytes)
{
    m_bytesWritten += bytes;
    if (m_bytesWritten != m_uploadData.size())
        return;
    // The close is what ends the block for the instrument, so the written bytes still go out.
    m_tcpSocket->disconnect();
    m_tcpSocket->disconnectFromHost();
    m_tcpSocket->deleteLater();
    m_tcpSocket = nullptr;
}

void MUpdateCentralWidget::on_errorOccurred(QAbstractSocket::SocketError /*error*/)
{
    fail(m_tcpSocket->errorString());
}

void MUpdateCentralWidget::on_readyRead()
{
    while (m_udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udpSocket->receiveDatagram();
        // Anyone on the network may send to this port.
        if (!datagram.senderAddress().isEqual(m_uploadAddress, QHostAddress::TolerantConversion))
            continue;
        QByteArray text = datagram.data();
        const int end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        m_statusLabel->setText(QString::fromLatin1(text));
    }
}
