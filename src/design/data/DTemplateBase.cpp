/*
 * Does the arithmetic of a survey line: converts between electrode addresses and line indices,
 * steps along the cable, and compares and streams the base. The conversions divide by perHub(),
 * which can be 0 for values from a damaged file, so isSound() has to hold before they are used.
 */
#include "design/data/DTemplateBase.h"

#include <QDataStream>

void DTemplateBase::setElectrodes(const Electrode& first, const Electrode& rollAlong, const Electrode& last)
{
    m_firstElectrode = first;
    m_rollAlongElectrode = rollAlong;
    m_lastElectrode = last;
}

void DTemplateBase::setElectrodeNumbers(quint8 first, quint8 last, quint8 remote1, quint8 remote2)
{
    m_firstElectrodeNumber = first;
    m_lastElectrodeNumber = last;
    m_remoteElectrode1 = remote1;
    m_remoteElectrode2 = remote2;
}

int DTemplateBase::lineIndex(const Electrode& electrode) const
{
    // With 64 electrodes per hub, number 3 on hub 1 has the index 64 + 3 = 67.
    return electrode.hub() * perHub() + electrode.number();
}

Electrode DTemplateBase::electrodeAt(int lineIndex) const
{
    // Taking off 1 before dividing keeps a hub's last electrode on its own hub: with 64 per hub,
    // 64 gives hub 0, number 64, and 65 gives hub 1, number 1.
    return Electrode(quint8((lineIndex - 1) / perHub()), quint8((lineIndex - 1) % perHub() + 1));
}

bool DTemplateBase::isBeyondLine(int lineIndex) const
{
    // The hub stays an int here. With 64 per hub, index 16385 lies on hub 256, which electrodeAt()
    // would wrap to hub 0 and so put back on the line.
    const int hub = (lineIndex - 1) / perHub();
    const int number = (lineIndex - 1) % perHub() + 1;
    return hub > m_lastElectrode.hub() || (hub == m_lastElectrode.hub() && number > m_lastElectrode.number());
}

int DTemplateBase::offset(const Electrode& electrode) const
{
    // Negative for an electrode before the first. From number 5 on hub 0 to number 2 on hub 1,
    // with 64 per hub, it is 64 + 2 - 5 = 61.
    return (electrode.hub() - m_firstElectrode.hub()) * perHub() + electrode.number() -
           m_firstElectrode.number();
}

Electrode DTemplateBase::next(const Electrode& electrode) const
{
    // Does not stop at m_lastElectrode, so a loop has to compare with it; after hub 255 the hub
    // wraps to 0.
    if (electrode.number() == m_lastElectrodeNumber)
        return Electrode(quint8(electrode.hub() + 1), m_firstElectrodeNumber);
    return Electrode(electrode.hub(), quint8(electrode.number() + 1));
}

bool DTemplateBase::isRemote(const Electrode& electrode) const
{
    return electrode.number() == m_remoteElectrode1 || electrode.number() == m_remoteElectrode2;
}

bool DTemplateBase::isSound() const
{
    // Remote numbers must lie off the cable because isRemote() ignores the hub: a remote number of
    // 10 on a cable from 1 to 64 would match an electrode on each hub.
    const auto onCable = [this](quint8 number) {
        return number >= m_firstElectrodeNumber && number <= m_lastElectrodeNumber;
    };
    // Line indices count from 1 on every hub, so the cable starts at 1.
    return m_firstElectrodeNumber == 1 && m_firstElectrodeNumber <= m_lastElectrodeNumber &&
           !onCable(m_remoteElectrode1) && !onCable(m_remoteElectrode2) &&
           onCable(m_firstElectrode.number()) && onCable(m_rollAlongElectrode.number()) &&
           onCable(m_lastElectrode.number()) && m_firstElectrode <= m_rollAlongElectrode &&
           m_rollAlongElectrode <= m_lastElectrode && m_electrodesSpacing > 0;
}

bool DTemplateBase::operator==(const DTemplateBase& other) const
{
    return m_instrumentName == other.m_instrumentName && m_firstElectrode == other.m_firstElectrode &&
           m_rollAlongElectrode == other.m_rollAlongElectrode && m_lastElectrode == other.m_lastElectrode &&
           m_firstElectrodeNumber == other.m_firstElectrodeNumber &&
           m_lastElectrodeNumber == other.m_lastElectrodeNumber &&
           m_remoteElectrode1 == other.m_remoteElectrode1 && m_remoteElectrode2 == other.m_remoteElectrode2 &&
           m_electrodesSpacing == other.m_electrodesSpacing;
}

QDataStream& operator<<(QDataStream& stream, const DTemplateBase& base)
{
    // The order and widths here must match operator>> below.
    return stream << base.instrumentName() << base.firstElectrode() << base.rollAlongElectrode()
                  << base.lastElectrode() << base.firstElectrodeNumber() << base.lastElectrodeNumber()
                  << base.remoteElectrode1() << base.remoteElectrode2() << base.electrodesSpacing();
}

QDataStream& operator>>(QDataStream& stream, DTemplateBase& base)
{
    QString name;
    Electrode first;
    Electrode rollAlong;
    Electrode last;
    quint8 numbers[4] = {};
    quint16 spacing = 0;
    // If the data is cut, the spacing, read last, comes out as 0, and isSound() then refuses the
    // base. The fields are set even so, which leaves checking the stream to the caller.
    stream >> name >> first >> rollAlong >> last >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3] >>
        spacing;
    base.setInstrumentName(name);
    base.setElectrodes(first, rollAlong, last);
    base.setElectrodeNumbers(numbers[0], numbers[1], numbers[2], numbers[3]);
    base.setElectrodesSpacing(spacing);
    return stream;
}
