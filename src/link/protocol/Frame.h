#pragma once

#include "link/protocol/TaskReport.h"

#include <QByteArray>

#include <memory>
#include <optional>

// A frame carries one message in either direction. It is three byte arrays in our stream format: the payload,
// its SHA-256 digest and propertyDelimiter. The payload is the type code and, as a byte array, the body.

struct Payload
{
    MessageType type{};
    QByteArray body;
};

QByteArray encodeFrame(const TaskReport& message);

/// Takes the bytes before a delimiter. Nothing when the digest does not match.
std::optional<Payload> decodeFrame(const QByteArray& frame);

/// The message of whichever listed class has the payload's code; null when none has.
template <class Base, class Message, class... Others>
std::unique_ptr<Base> decodeMessage(const Payload& payload)
{
    if (payload.type == Message::staticType) {
        auto message = std::make_unique<Message>();
        message->deserialize(payload.body);
        return message;
    }
    if constexpr (sizeof...(Others) > 0)
        return decodeMessage<Base, Others...>(payload);
    else
        return nullptr;
}
