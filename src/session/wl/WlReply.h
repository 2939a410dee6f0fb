#pragma once

#include "session/data/sp/SInputSpDataUnit.h"
#include "session/data/sp/SOutputSpDataUnit.h"

#include <QDateTime>

class Instrument;
class SpReport;

/// In metres from cable electrode 1: where a self-potential reading between M and N belongs, halfway between
/// its electrodes on the cable. A remote electrode is not on the cable and does not count; a pair with none
/// on the cable has no focus.
float wellLoggingSpFocus(const ElectrodePair& mn, const Instrument& instrument, float electrodesSpacing);

/// The result of one self-potential reply of a well-logging depth: every channel of the reply with its
/// samples, their mean and the focus of the pair that the step asked that channel for.
SOutputSpDataUnit wellLoggingSpOutput(const SpReport& report, const SInputSpDataUnit& input,
                                      const Instrument& instrument, float electrodesSpacing,
                                      const QDateTime& timeStamp);
