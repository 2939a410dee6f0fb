/*
 * Plays the instrument's end of the link for the benchmarks: a server that accepts connections and
 * discards what they send, and a helper that connects the task manager to it.
 */
#include "StandIn.h"

#include "link/protocol/STaskManager.h"
#include "link/protocol/Sockets.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QTcpSocket>

Sink::Sink()
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = nextPendingConnection();
        // Reading empties the socket's buffer, which would otherwise grow with each task sent.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    });
    listen(QHostAddress(loopbackAddress()), commandPort);
}

QString linkToStandIn(Sink& sink, const QString& model)
{
    if (!sink.isListening()) {
        // Whatever holds the port there would take the tasks: nothing is measured without the stand-in.
        return QStringLiteral("the stand-in instrument cannot listen on %1, port %2: %3")
            .arg(loopbackAddress())
            .arg(commandPort)
            .arg(sink.errorString());
    }
    bool connected = false;
    QObject::connect(STaskManager::instance(), &STaskManager::s_connected, &sink,
                     [&](bool ok) { connected = ok; });
    STaskManager::instance()->connectToHost(model, sink.serverAddress());
    // The link comes up through events, so they are pumped here, for at most 1000 rounds before
    // giving up.
    for (int i = 0; i < 1000 && !connected; ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return connected ? QString() : QStringLiteral("no link to the stand-in instrument");
}
