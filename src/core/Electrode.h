#pragma once

#include <QMetaType>
#include <QString>

class QDataStream;

/// The address of one electrode: its hub, counted from 0, and its number on that hub. Ordered by hub first.
class Electrode
{
public:
    constexpr Electrode() = default;
    constexpr Electrode(quint8 hub, quint8 number)
        : m_hub(hub)
        , m_number(number)
    {
    }

    constexpr quint8 hub() const { return m_hub; }
    constexpr quint8 number() const { return m_number; }
    void setHub(quint8 hub) { m_hub = hub; }
    void setNumber(quint8 number) { m_number = number; }

    /// "2:7" for number 7 on hub 1 (operators count hubs from 1), or "7" without the hub.
    QString toString(bool withHub) const;

    constexpr bool operator==(const Electrode& other) const { return key() == other.key(); }
    constexpr bool operator!=(const Electrode& other) const { return key() != other.key(); }
    constexpr bool operator<(const Electrode& other) const { return key() < other.key(); }
    constexpr bool operator<=(const Electrode& other) const { return key() <= other.key(); }
    constexpr bool operator>(const Electrode& other) const { return key() > other.key(); }
    constexpr bool operator>=(const Electrode& other) const { return key() >= other.key(); }

    /// Both bytes as one number that orders like the address.
    constexpr quint16 key() const { return quint16(m_hub << 8 | m_number); }

private:
    quint8 m_hub = 0;
    quint8 m_number = 0;
};

Q_DECLARE_TYPEINFO(Electrode, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(Electrode)

QDataStream& operator<<(QDataStream& stream, const Electrode& electrode);
QDataStream& operator>>(QDataStream& stream, Electrode& electrode);

constexpr uint electrodeHash(const Electrode& electrode, uint seed)
{
    return seed ^ electrode.key();
}

constexpr uint qHash(const Electrode& electrode, uint seed = 0)
{
    return electrodeHash(electrode, seed);
}
