#pragma once

#include "link/protocol/tasks/EriTask.h"
#include "session/data/crp/SCrpDataInfo.h"

/// A towed array of five channels behind the current dipole, one metre apart, as the simulator lays its
/// electrodes: the profiling session that the benchmarks measure into.
SCrpDataInfo towedArray();

/// The measurement of the whole array, as the profiling screen sends it.
EriTask towedArrayTask(const SCrpDataInfo& info);
