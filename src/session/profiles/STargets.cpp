/*
 * Fills one shared table on the first call, with captions such as "Resistivity [Ohm*m]" when
 * untranslated, and returns it from then on.
 */
#include "session/profiles/STargets.h"

const QMap<int, QString>& STargets::targets()
{
    static QMap<int, QString> targets;
    if (targets.isEmpty()) {
        targets.insert(resistivity, QString("%1 [%2*%3]").arg(tr("Resistivity"), tr("Ohm"), tr("m")));
        targets.insert(chargeability, QString("%1 [%2/%3]").arg(tr("Chargeability"), tr("mV"), tr("V")));
    }
    return targets;
}
