#pragma once

#include "link/protocol/DelimitedBuffer.h"
#include "ui_SSearchCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QHostAddress>

class QTcpSocket;

/// Finds an instrument at a typed address, or at the default address of its Wi-Fi network or of a direct
/// Ethernet link: it reads what the instrument tells whoever connects to its information port. The address
/// typed last is remembered between runs.
///
/// A search has no time limit of its own: it ends with the reply or with an error of the connection, and
/// the screen takes no second one meanwhile.
class SSearchCentralWidget : public CentralWidget, private Ui::SSearchCentralWidget
{
    Q_OBJECT

public:
    explicit SSearchCentralWidget(QWidget* parent = nullptr);
    ~SSearchCentralWidget() override;

    /// Puts the keyboard focus where the operator types the address.
    void activate() override;

signals:
    void s_searched(QHostAddress hostAddress, QString instrumentName, ushort softwareMajorVersion,
                    ushort softwareMinorVersion, QString firmwareVersion);

private:
    void loadSettings();
    void saveSettings() const;
    void search();
    void on_connected();
    void on_readyRead();
    void on_errorOccurred();
    void readReply();
    void fail(const QString& error);
    void setSearching(bool searching);
    void setIndicator(bool connected);

    QTcpSocket* m_tcpSocket = nullptr; ///< Only while a search runs.
    DelimitedBuffer m_buffer;
    QHostAddress m_hostAddress;
};
