#pragma once

#include "session/data/SEriDataInfo.h"

/// The grounding resistances of the last electrode test, for the whole run of the program: empty until an
/// electrode test screen stores its results, which replace the whole map. Sessions copy it into their
/// description when they start or continue. GUI thread only.
HubsElectrodesResistances& lastElectrodeTestResistances();
