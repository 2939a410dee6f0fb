#pragma once

#include <QtGlobal>

class QTcpSocket;

// The instrument's TCP services.
constexpr quint16 commandPort = 19818;
constexpr quint16 informationPort = 22539;

/// Closes a socket, which then signals nothing more, and nulls the pointer. Safe inside the socket's own
/// signals.
void discardSocket(QTcpSocket*& socket);
