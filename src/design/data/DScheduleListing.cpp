/*
 * Turns a compiled schedule into rows of text. The constructor builds the head rows and, in one
 * pass over the steps, works out how long each channel's potential electrodes have rested; row()
 * later formats single steps from that. A channel's rest is found by its place in cgmnx(), counted
 * from m_firstRest[step], so the constructor and stepRow() must walk the channels in the same
 * order.
 */
#include "design/data/DScheduleListing.h"

#include <QHash>

namespace {

QString coordinate(float value)
{
    return QStringLiteral("%1").arg(double(value), 10, 'f', 2);
}

bool usesHubs(const HubsElectrodes<QVector3D>& positions)
{
    for (auto hub = positions.cbegin(); hub != positions.cend(); ++hub) {
        if (hub.key() != 0)
            return true;
    }
    return false;
}

} // namespace

DScheduleListing::DScheduleListing(const SEriData& compiledSchedule)
    : m_steps(compiledSchedule.inputEriData())
{
    const SEriDataInfo& info = compiledSchedule.eriDataInfo();
    const HubsElectrodes<QVector3D>& positions = info.hubsElectrodesPositions();
    // Set before the head rows are made, because their electrode names depend on it.
    m_withHub = usesHubs(positions);

    m_head << info.instrumentName() << QString();
    for (auto hub = positions.cbegin(); hub != positions.cend(); ++hub) {
        for (auto electrode = hub->cbegin(); electrode != hub->cend(); ++electrode) {
            const QVector3D& at = electrode.value();
            m_head << QStringLiteral("%1 %2 %3 %4")
                          .arg(Electrode(hub.key(), electrode.key()).toString(m_withHub), coordinate(at.x()),
                               coordinate(at.y()), coordinate(at.z()));
        }
    }
    m_head << QString();
    const QMap<quint8, QString>& groups = info.groupsNames();
    // The name is put in last, so a "%1" inside it is left as it stands.
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        m_head << QStringLiteral("%1: %2").arg(group.key(), 2, 10, QLatin1Char(' ')).arg(group.value());
    m_head << QString();

    // The step at which each electrode last carried current, counted from 1: one pass, whatever the length.
    QHash<Electrode, quint32> lastCurrent;
    m_firstRest.reserve(m_steps.size());
    for (int step = 0; step < m_steps.size(); ++step) {
        const SInputEriDataUnit& input = m_steps[step].inputEriDataUnit();
        const quint32 number = quint32(step) + 1;
        // Recorded before the channels are looked at, so an electrode that carries current in this
        // very step has rested 0 steps.
        lastCurrent[input.abx().first] = number;
        lastCurrent[input.abx().second] = number;
        m_firstRest << m_rests.size();
        for (const auto& [mask, mn] : input.cgmnx()) {
            // The more recent of the two, kept one up, so that 0 can stand for never.
            const quint32 last = qMax(lastCurrent.value(mn.first), lastCurrent.value(mn.second));
            // Current last at step 3 and now step 7 stores 7 - 3 + 1 = 5, which stepRow() shows as
            // "H: 4". The last step is never after the present one, so the unsigned difference
            // cannot wrap.
            m_rests << (last > 0 ? number - last + 1 : 0);
        }
    }
}

QString DScheduleListing::row(int index) const
{
    // With 12 head rows, row 15 is step 3, printed as #4. The index must be below rowCount().
    if (index < m_head.size())
        return m_head[index];
    return stepRow(index - m_head.size());
}

QString DScheduleListing::stepRow(int step) const
{
    const SInputEriDataUnit& input = m_steps[step].inputEriDataUnit();
    QString text = QStringLiteral("A - B: %1 - %2\t#%3")
                       .arg(input.abx().first.toString(m_withHub), input.abx().second.toString(m_withHub))
                       .arg(step + 1);
    int rest = m_firstRest[step];
    for (auto channel = input.cgmnx().cbegin(); channel != input.cgmnx().cend(); ++channel, ++rest) {
        const ElectrodePair& mn = channel->second;
        // Channels are printed from 1, and the mask as eight binary digits: 5 becomes 00000101.
        text += QStringLiteral("\nM - N: %1 - %2\tC: %3 G: %4")
                    .arg(mn.first.toString(m_withHub), mn.second.toString(m_withHub))
                    .arg(channel.key() + 1, 2, 10, QLatin1Char(' '))
                    .arg(quint32(channel->first), 8, 2, QLatin1Char('0'));
        if (m_rests[rest] > 0)
            text += QStringLiteral(" H: %1").arg(m_rests[rest] - 1, 4, 10, QLatin1Char(' '));
    }
    return text;
}
