#pragma once

#include "ui_SConnectCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QHostAddress>

/// Shows the instrument that the search found and connects to it: only software of the program's major
/// version and models that the program knows are accepted. A failed connection leaves the operator free to
/// press Connect again.
class SConnectCentralWidget : public CentralWidget, private Ui::SConnectCentralWidget
{
    Q_OBJECT

public:
    SConnectCentralWidget(const QHostAddress& hostAddress, const QString& instrumentName,
                          quint16 softwareMajorVersion, quint16 softwareMinorVersion,
                          const QString& firmwareVersion, QWidget* parent = nullptr);

signals:
    /// The link to the instrument is up.
    void s_connected();

private:
    void on_connect();
    void on_connected(bool connected);
    void setConnecting(bool connecting);

    const QHostAddress m_hostAddress;
    const QString m_instrumentName;
    const quint16 m_softwareMajorVersion;
    const quint16 m_softwareMinorVersion;
    const QString m_firmwareVersion;
    /// Outcomes of attempts that another screen started, or that this one gave up, are none of its business.
    bool m_connecting = false;
};
