/*
 * Shows what the search learned about an instrument and drives one connection attempt at a time
 * through the shared STaskManager. A click checks the major version, marks the attempt as running
 * and hands over to the manager. The result comes back through the manager's s_connected signal,
 * and success is passed on as this widget's own signal. The m_connecting flag ties the two halves
 * together.
 */
#include "link/ui/SConnectCentralWidget.h"

#include "core/Constants.h"
#include "link/protocol/STaskManager.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

SConnectCentralWidget::SConnectCentralWidget(const QHostAddress& hostAddress, const QString& instrumentName,
                                             quint16 softwareMajorVersion, quint16 softwareMinorVersion,
                                             const QString& firmwareVersion, QWidget* parent)
    : CentralWidget(parent)
    , m_hostAddress(hostAddress)
    , m_instrumentName(instrumentName)
    , m_softwareMajorVersion(softwareMajorVersion)
    , m_softwareMinorVersion(softwareMinorVersion)
    , m_firmwareVersion(firmwareVersion)
{
    setupUi(this);
    m_windowTitleLabel->hide();
    for (QLabel* label :
         {m_ipAddressLabel, m_instrumentLabel, m_softwareMajorVersionLabel, m_firmwareVersionLabel})
        styleLabel(label, true, false, Qt::AlignCenter, Qt::transparent);
    // The texts come from the network: never markup.
    m_ipAddressLabel->setText(' ' + m_hostAddress.toString() + ' ');
    m_instrumentLabel->setText(m_instrumentName);
    m_softwareMajorVersionLabel->setText(
        QString("%1.%2").arg(m_softwareMajorVersion).arg(m_softwareMinorVersion));
    m_firmwareVersionLabel->setText(m_firmwareVersion);

    connectHelp(m_helpToolButton, this);
    connect(m_connectPushButton, &QPushButton::clicked, this, &SConnectCentralWidget::on_connect);
    // The manager is a single shared object, so this slot also hears of connections that were not
    // started here.
    connect(STaskManager::instance(), &STaskManager::s_connected, this, &SConnectCentralWidget::on_connected);
}

void SConnectCentralWidget::on_connect()
{
    // Every minor version of the same major one speaks the same protocol.
    if (m_softwareMajorVersion != applicationMajorVersion) {
        showMessage(tr("This software version is not supported"));
        return;
    }
    // The outcome may come before connectToHost() returns.
    setConnecting(true);
    if (!STaskManager::instance()->connectToHost(m_instrumentName, m_hostAddress)) {
        // A refused model is reported by the return value, so the controls are released here and
        // do not wait for a signal.
        setConnecting(false);
        showMessage(tr("Instrument \"%1\" is not supported").arg(m_instrumentName));
    }
}

void SConnectCentralWidget::on_connected(bool connected)
{
    if (!m_connecting)
        return;
    // Cleared before the signal goes out, so receivers find the screen idle and a repeated outcome
    // is ignored. A failed attempt just frees the buttons.
    setConnecting(false);
    if (connected)
        emit s_connected();
}

void SConnectCentralWidget::setConnecting(bool connecting)
{
    m_connecting = connecting;
    m_helpToolButton->setEnabled(!connecting);
    m_connectPushButton->setEnabled(!connecting);
}
