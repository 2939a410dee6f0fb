#pragma once

#include "compiler/InstrumentCompiler.h"

/// Fills the channels of a step with chains: a channel begins at the electrode where the one before it ends,
/// so that the adjacent dipoles of a line are measured together. A chain starts at an electrode that no
/// other pair uses where there is one. A break in the chain leaves one channel empty, or ends the step when
/// only one channel is left. This is the compiler of every model.
class PairInstrumentCompiler final : public InstrumentCompiler
{
public:
    explicit PairInstrumentCompiler(std::unique_ptr<Instrument> instrument);

    QList<MeasuringStep> compile(QList<PairEntry> pairs) const override;
};
