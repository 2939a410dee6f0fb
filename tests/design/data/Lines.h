#pragma once

#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"

/// A base as the base screen makes it: `electrodes` along the line from (hub 0, 1), the last `rollAlong` of
/// them new on this cable position, remote electrodes 0 and perHub + 1.
inline DTemplateBase line(int electrodes, int perHub = 48, int rollAlong = 0, quint16 spacing = 500)
{
    DTemplateBase base;
    base.setInstrumentName("Bovra");
    base.setElectrodeNumbers(1, quint8(perHub), 0, quint8(perHub + 1));
    const Electrode first(0, 1);
    const Electrode last = base.electrodeAt(electrodes);
    base.setElectrodes(first, rollAlong ? base.electrodeAt(electrodes - rollAlong + 1) : first, last);
    base.setElectrodesSpacing(spacing);
    return base;
}

inline DTemplateUnit unit(int arrayType, const QSet<SpacingLevel>& cells = {}, bool reciprocal = false,
                          const QString& name = "Unit")
{
    DTemplateUnit result;
    result.setName(name);
    result.setArrayType(arrayType);
    result.setReciprocal(reciprocal);
    result.setSpacingsLevels(cells);
    return result;
}
