/*
 * Gives an electrode its text form and its stream form of two bytes, hub before number; both
 * stream operators must keep that order, or stored electrodes would be read back exchanged.
 */
#include "core/Electrode.h"

#include <QDataStream>

QString Electrode::toString(bool withHub) const
{
    return withHub ? QStringLiteral("%1:%2").arg(m_hub + 1).arg(m_number) : QString::number(m_number);
}

QDataStream& operator<<(QDataStream& stream, const Electrode& electrode)
{
    return stream << electrode.hub() << electrode.number();
}

QDataStream& operator>>(QDataStream& stream, Electrode& electrode)
{
    quint8 hub = 0;
    quint8 number = 0;
    stream >> hub >> number;
    electrode = Electrode(hub, number);
    return stream;
}
