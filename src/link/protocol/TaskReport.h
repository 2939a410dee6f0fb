#pragma once

#include "core/storage/Streams.h"

#include <QByteArray>

#include <tuple>

/// The byte before a message's body. A report has the code of its task; an error report may answer any task.
enum class MessageType : quint8 {
    Cancel = 192,
    Command = 193,
    Eri = 194,
    Error = 195,
    Find = 196,
    Hubs = 197,
    Initialize = 198,
    Lab = 199,
    Resistance = 200,
    Sensors = 201,
    Settings = 202,
    Sp = 203,
    Hidden = 204,
};

/// A message to or from the instrument.
///
/// A concrete message lists its members once, in the order of the wire, in a static `fields`; that list
/// serves both directions.
class TaskReport
{
public:
    virtual ~TaskReport() = default;

    /// A report carries the identifier of its task, or 0 when the instrument sends it unasked.
    int identifier() const { return m_identifier; }
    void setIdentifier(int identifier) { m_identifier = identifier; }

    virtual MessageType type() const = 0;
    virtual QByteArray serialize() const = 0;

    /// Fields that the body is too short for become zero or empty, and bytes after the last field are
    /// ignored: instruments of other minor versions may know fewer fields or more.
    virtual void deserialize(const QByteArray& body) = 0;

protected:
    TaskReport() = default;
    TaskReport(const TaskReport&) = default;
    TaskReport& operator=(const TaskReport&) = default;

    /// The list of a message without fields.
    template <class Self>
    static std::tuple<> fields(Self&)
    {
        return {};
    }

    template <class... Field>
    QByteArray writeBody(const std::tuple<Field&...>& fields) const
    {
        return std::apply([this](const Field&... field) { return toImage(m_identifier, field...); }, fields);
    }

    template <class... Field>
    void readBody(const QByteArray& body, const std::tuple<Field&...>& fields)
    {
        QDataStream stream(body);
        setDataStreamVersion(&stream);
        readField(stream, m_identifier);
        std::apply([&](Field&... field) { (readField(stream, field), ...); }, fields);
    }

private:
    template <class Field>
    static void readField(QDataStream& stream, Field& field)
    {
        field = Field();
        if (isSound(stream))
            readValue(stream, field);
    }

    qint32 m_identifier = 0;
};
