#pragma once

#include "session/data/crp/SCrpDataInfo.h"

/// A towed array of five channels behind the current dipole, one metre apart, as the simulator lays its
/// electrodes: the profiling session that the benchmarks measure into.
SCrpDataInfo towedArray();
