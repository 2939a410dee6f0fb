#pragma once

#include "session/data/sp/SInputSpDataUnit.h"
#include "session/data/sp/SOutputSpDataUnit.h"

class SpReport;

/// The result of one self-potential reply to a task for the channels of `input`, received at `timeStamp`.
/// Every channel asked for gets a result: one that the reply lacks, or that came without a sample, measured
/// nothing, and its average is the no-value mark, never 0 mV. A channel that came without being asked for
/// is kept as it came.
SOutputSpDataUnit spOutputDataUnit(const SpReport& report, const SInputSpDataUnit& input,
                                   const QDateTime& timeStamp);
