#pragma once

#include "compiler/InstrumentCompiler.h"

/// Puts pairs that share no electrode into one step, on every second channel (0, 2, 4 ...): as many as the
/// model's channels hold that way, and never more than seven.
class FullInstrumentCompiler final : public InstrumentCompiler
{
public:
    explicit FullInstrumentCompiler(std::unique_ptr<Instrument> instrument);

    QList<MeasuringStep> compile(QList<PairEntry> pairs) const override;
};
