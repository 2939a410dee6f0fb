/*
 * Packs pairs greedily: each sorted entry joins the earliest step that has room and none of its
 * electrodes, or opens a new one. Pairs 1-2, 2-3 and 3-4 of one mask give a step with 1-2 and 3-4,
 * and a second with 2-3.
 */
#include "compiler/FullInstrumentCompiler.h"

#include "models/Instrument.h"

#include <algorithm>

namespace {

// Every second channel, up to channel 12.
constexpr int highestEntryCount = 7;

bool sharesElectrode(const MeasuringStep& step, const ElectrodePair& pair)
{
    return std::any_of(step.cbegin(), step.cend(), [&](const PairEntry& placed) {
        const ElectrodePair& other = placed.second;
        return other.first == pair.first || other.first == pair.second || other.second == pair.first ||
               other.second == pair.second;
    });
}

} // namespace

FullInstrumentCompiler::FullInstrumentCompiler(std::unique_ptr<Instrument> instrument)
    : InstrumentCompiler(std::move(instrument))
{
}

QList<MeasuringStep> FullInstrumentCompiler::compile(QList<PairEntry> pairs) const
{
    // Makes the greedy result independent of the caller's order.
    sortEntries(pairs);
    // Entry n of a step goes on channel 2n, which the model must have.
    const int capacity = std::min((instrument().channelCount() + 1) / 2, highestEntryCount);

    QList<MeasuringStep> steps;
    for (const PairEntry& entry : qAsConst(pairs)) {
        auto step = std::find_if(steps.begin(), steps.end(), [&](const MeasuringStep& candidate) {
            return candidate.size() < capacity && !sharesElectrode(candidate, entry.second);
        });
        if (step == steps.end())
            step = steps.insert(steps.end(), MeasuringStep());
        // The size before insertion numbers the entry, giving channels 0, 2, 4; entries must never
        // be removed from a step.
        step->insert(quint8(2 * step->size()), entry);
    }
    return steps;
}
