/*
 * Looks for an instrument by connecting to its information port and decoding the first complete
 * piece of what it sends. search() locks the controls and opens the socket; the socket's signals
 * then lead to readReply(), which announces a find, or to fail(), which shows the error. Both
 * discard the socket and unlock the controls. A null m_tcpSocket means that the search is over,
 * and the handlers test it after each call that may have ended it.
 */
#include "link/ui/SSearchCentralWidget.h"

#include "core/Constants.h"
#include "core/SettingsStore.h"
#include "link/protocol/DeviceInformation.h"
#include "link/protocol/Sockets.h"
#include "link/ui/AddressPresets.h"
#include "widgets/Measures.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QTcpSocket>

namespace {

// The remembered address is filed under these two strings; changing either would make the program
// miss an address saved earlier.
const QString storeName = QStringLiteral("SSearchCentralWidget");
const QString addressKey = QStringLiteral("m_ipAddressLineEdit");

} // namespace

SSearchCentralWidget::SSearchCentralWidget(QWidget* parent)
    : CentralWidget(parent)
    , m_buffer(infoDelimiter)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    // Runs before the address row is connected, so filling in the stored text triggers none of its
    // handlers.
    loadSettings();
    connectAddressPresets(m_wifiPushButton, m_ethernetPushButton, m_ipAddressLineEdit, m_searchPushButton);
    connect(m_searchPushButton, &QPushButton::clicked, this, &SSearchCentralWidget::search);
    connectHelp(m_helpToolButton, this);
    setIndicator(false);
}

SSearchCentralWidget::~SSearchCentralWidget()
{
    // The child widgets still exist while the destructor body runs, so the line edit can be read
    // here.
    saveSettings();
}

void SSearchCentralWidget::activate()
{
    // Left to itself the focus comes to the first control in the tab order, the Wi-Fi button, and Space
    // would then search the Wi-Fi address instead of the typed one.
    m_ipAddressLineEdit->setFocus();
}

void SSearchCentralWidget::loadSettings()
{
    m_ipAddressLineEdit->setText(SettingsStore(storeName).value(addressKey).toString());
}

void SSearchCentralWidget::saveSettings() const
{
    SettingsStore(storeName).setValue(addressKey, m_ipAddressLineEdit->text());
}

void SSearchCentralWidget::search()
{
    // A null address has already been reported to the operator by this call, so the search simply
    // does not start.
    m_hostAddress = typedHostAddress(m_ipAddressLineEdit);
    if (!m_hostAddress.isNull()) {
        // Locking the controls keeps a second search from replacing m_tcpSocket while the first
        // one is in use.
        setSearching(true);
        m_buffer.clear();
        m_tcpSocket = new QTcpSocket(this);
        connect(m_tcpSocket, &QTcpSocket::connected, this, &SSearchCentralWidget::on_connected);
        connect(m_tcpSocket, &QTcpSocket::readyRead, this, &SSearchCentralWidget::on_readyRead);
        connect(m_tcpSocket, &QTcpSocket::errorOccurred, this, &SSearchCentralWidget::on_errorOccurred);
        m_tcpSocket->connectToHost(m_hostAddress, informationPort);
    }
    setIndicator(false);
}

void SSearchCentralWidget::on_connected()
{
    setIndicator(true);
}

void SSearchCentralWidget::on_readyRead()
{
    // Comes before the size check, so a complete reply is accepted before the buffer can be judged
    // overfull.
    readReply();
    // A peer that never ends its reply is not an instrument.
    if (m_tcpSocket && m_buffer.isOverfull())
        fail(tr("The device at this address does not answer as an instrument"));
}

void SSearchCentralWidget::on_errorOccurred()
{
    // Copied first, because readReply() may discard the socket that holds it.
    const QString error = m_tcpSocket->errorString();
    // The instrument may close the connection right after its reply.
    readReply();
    if (m_tcpSocket)
        fail(error);
}

void SSearchCentralWidget::readReply()
{
    // A reply may arrive in several parts; until its delimiter is in, nothing is returned and the
    // buffer keeps the bytes for the next call.
    const QByteArrayList pieces = m_buffer.append(m_tcpSocket->readAll());
    if (pieces.isEmpty())
        return;
    // Whatever follows the reply goes with the socket.
    discardSocket(m_tcpSocket);
    m_buffer.clear();
    const DeviceInformation information = DeviceInformation::decode(pieces.first());
    // Sent while the controls are still locked, so receivers run before a new search can be
    // started from this screen.
    emit s_searched(m_hostAddress, information.instrumentName, information.softwareMajorVersion,
                    information.softwareMinorVersion, information.firmwareVersion);
    setSearching(false);
    setIndicator(false);
}

void SSearchCentralWidget::fail(const QString& error)
{
    m_buffer.clear();
    discardSocket(m_tcpSocket);
    // The search is already torn down here, yet the controls stay locked until this call returns.
    showMessage(error);
    setSearching(false);
    setIndicator(false);
}

void SSearchCentralWidget::setSearching(bool searching)
{
    // The casts give the list one element type; without them the differing pointer types would not
    // form an initializer list.
    for (QWidget* control :
         {static_cast<QWidget*>(m_wifiPushButton), static_cast<QWidget*>(m_ethernetPushButton),
          static_cast<QWidget*>(m_ipAddressLineEdit), static_cast<QWidget*>(m_helpToolButton),
          static_cast<QWidget*>(m_searchPushButton)})
        control->setEnabled(!searching);
}

void SSearchCentralWidget::setIndicator(bool connected)
{
    m_statusLabel->setPixmap(colorSwatch(QBrush(connected ? Qt::green : Qt::red)));
}
