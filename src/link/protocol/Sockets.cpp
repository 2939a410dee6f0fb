/*
 * Silences a socket before aborting it, and leaves deletion to the event loop.
 */
#include "link/protocol/Sockets.h"

#include <QTcpSocket>

void discardSocket(QTcpSocket*& socket)
{
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
}
