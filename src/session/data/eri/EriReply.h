#pragma once

#include "session/data/eri/SOutputEriDataUnit.h"

#include <functional>

class EriReport;

/// Computes the calculated part in the way of the session: from its electrode table, its towed array or its
/// well-logging cable.
using EriCalculation = std::function<SCalculatedOutputEriDataUnit(const SProcessedOutputEriDataUnit&)>;

/// The whole result of one reply: its samples, their stacks, the calculated part and the IP decay, received
/// at `timeStamp`.
SOutputEriDataUnit outputEriDataUnit(const EriReport& report, const EriCalculation& calculate,
                                     const QDateTime& timeStamp);
