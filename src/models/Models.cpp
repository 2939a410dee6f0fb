/*
 * Holds the constants of the models in one table and ties a class to its row. modelName() and
 * description() of a class read the same row, so the name that Instrument::create() compares is
 * also the one that name() returns.
 */
#include "models/Models.h"

#include "core/Constants.h"

namespace {

using Description = Instrument::Description;

// clang-format off
//                      name            channels  electrodes  hubs  sections  watts  volts  KR-7700T
const Description anvik{anvikModelName, 3,        32,         1,    1,        100,   250,   false};
const Description bovra{bovraModelName, 11,       48,         1,    2,        200,   500,   false};
const Description cavro{cavroModelName, 3,        48,         1,    1,        100,   250,   false};
const Description dunel{dunelModelName, 13,       64,         1,    2,        200,   500,   true};
// The only model with more than one hub: isValidHub() accepts 0 to 3 for it.
const Description elvor{elvorModelName, 13,       64,         4,    2,        200,   500,   true};
const Description fenic{fenicModelName, 1,        64,         1,    2,        200,   500,   false};
// The electrodes are 1 to 72, which puts the remote ones at 0 and 73.
const Description garvo{garvoModelName, 9,        72,         1,    2,        200,   500,   true};
// clang-format on

} // namespace

// clang-format off
QString AnvikInstrument::modelName() { return anvik.name; }
QString BovraInstrument::modelName() { return bovra.name; }
QString CavroInstrument::modelName() { return cavro.name; }
QString DunelInstrument::modelName() { return dunel.name; }
QString ElvorInstrument::modelName() { return elvor.name; }
QString FenicInstrument::modelName() { return fenic.name; }
QString GarvoInstrument::modelName() { return garvo.name; }

// Returns the row itself, not a copy: Instrument::electrodes() uses its address as the key of its
// cache.
const Description& AnvikInstrument::description() const { return anvik; }
const Description& BovraInstrument::description() const { return bovra; }
const Description& CavroInstrument::description() const { return cavro; }
const Description& DunelInstrument::description() const { return dunel; }
const Description& ElvorInstrument::description() const { return elvor; }
const Description& FenicInstrument::description() const { return fenic; }
const Description& GarvoInstrument::description() const { return garvo; }
// clang-format on
