/*
 * Wraps a message with its digest, and checks that digest before the type and body are read.
 */
#include "link/protocol/Frame.h"

#include "core/Constants.h"

#include <QCryptographicHash>

namespace {

QByteArray digestOf(const QByteArray& payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

} // namespace

QByteArray encodeFrame(const TaskReport& message)
{
    // Packed into one byte array first, so that the digest covers the type code as well as the
    // body.
    const QByteArray payload = toImage(message.type(), message.serialize());
    return toImage(payload, digestOf(payload), propertyDelimiter);
}

std::optional<Payload> decodeFrame(const QByteArray& frame)
{
    QByteArray bytes;
    QByteArray digest;
    fromImage(frame, bytes, digest);
    if (digest != digestOf(bytes))
        return std::nullopt;
    Payload payload;
    fromImage(bytes, payload.type, payload.body);
    return payload;
}
