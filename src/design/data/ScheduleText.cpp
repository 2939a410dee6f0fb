/*
 * Writes a schedule as text straight into the caller's stream: heading, electrode positions, then
 * the units' quadripoles. One decision about hub labels is made up front and used for every label,
 * so the electrodes in the position table and in the quadripole lines are spelled alike.
 */
#include "design/data/ScheduleText.h"

#include "design/data/Generation.h"

#include <QTextStream>

namespace {

/// Outside programs read these files, so the decimal separator is always a point.
QString coordinate(double metres)
{
    return QString::number(metres, 'f', 2);
}

} // namespace

bool scheduleWithHub(const DTemplateBase& base)
{
    // Asking the last electrode is enough, as the line ends there.
    return base.lastElectrode().hub() != 0;
}

void writeScheduleText(QTextStream& stream, const DTemplateBase& base, const QList<DTemplateUnit>& units,
                       bool xabymn)
{
    const bool withHub = scheduleWithHub(base);
    const QString remoteDistance = coordinate(999999);
    stream << base.instrumentName() << '\n' << "#XYZ\n";
    // The minus sign here and the second blank in the next entry keep the two columns aligned.
    stream << Electrode(0, base.remoteElectrode1()).toString(withHub) << " -" << remoteDistance
           << " 0.00 0.00\n";
    stream << Electrode(0, base.remoteElectrode2()).toString(withHub) << "  " << remoteDistance
           << " 0.00 0.00\n";

    if (base.isSound()) {
        const float spacing = base.spacingMetres();
        for (Electrode electrode = base.firstElectrode();; electrode = base.next(electrode)) {
            const float x = spacing * float(base.offset(electrode));
            stream << electrode.toString(withHub) << ' ' << coordinate(x) << " 0.00 0.00\n";
            if (electrode == base.lastElectrode())
                break;
        }
    }
    stream << '\n';

    for (const DTemplateUnit& unit : units) {
        // Lines go out as they are generated, so a long schedule is never held in memory as a
        // whole.
        forEachScheduleLine(base, unit, xabymn, withHub, [&](const QString& line) { stream << line; });
        stream << '\n';
    }
}
