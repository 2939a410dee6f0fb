/*
 * Keeps one map in a function-local static, built empty at the first call and handed to callers by
 * reference, so a change made through it is seen by all.
 */
#include "session/data/LastElectrodeTest.h"

HubsElectrodesResistances& lastElectrodeTestResistances()
{
    static HubsElectrodesResistances resistances;
    return resistances;
}
