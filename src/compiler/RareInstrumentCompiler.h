#pragma once

#include "compiler/InstrumentCompiler.h"

/// Puts each pair on the channel that its electrodes are wired to: electrode e on channel (e - 1) mod K of
/// a model with K channels, whatever its hub. The electrode on the step's channel comes second where the
/// pair spans two channels. A pair that reaches no channel (two remote electrodes) is measured alone on
/// channel 0.
class RareInstrumentCompiler final : public InstrumentCompiler
{
public:
    explicit RareInstrumentCompiler(std::unique_ptr<Instrument> instrument);

    QList<MeasuringStep> compile(QList<PairEntry> pairs) const override;
};
