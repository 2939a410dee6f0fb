/*
 * Holds what the packing strategies share: the choice of compiler, ownership of the instrument and
 * the orderings.
 */
#include "compiler/InstrumentCompiler.h"

#include "compiler/PairInstrumentCompiler.h"
#include "models/Instrument.h"

#include <algorithm>
#include <tuple>

std::unique_ptr<InstrumentCompiler> InstrumentCompiler::create(const QString& instrumentName)
{
    std::unique_ptr<Instrument> instrument = Instrument::create(instrumentName);
    if (!instrument)
        return nullptr;
    return std::make_unique<PairInstrumentCompiler>(std::move(instrument));
}

InstrumentCompiler::InstrumentCompiler(std::unique_ptr<Instrument> instrument)
    : m_instrument(std::move(instrument))
{
    Q_CHECK_PTR(m_instrument);
}

// Defined here because destroying the instrument needs its complete type, which the header only
// declares.
InstrumentCompiler::~InstrumentCompiler() = default;

ElectrodePair InstrumentCompiler::orderPair(const ElectrodePair& pair)
{
    return pair.second < pair.first ? qMakePair(pair.second, pair.first) : pair;
}

void InstrumentCompiler::sortEntries(QList<PairEntry>& pairs)
{
    // The cast matters for group 31: its mask is negative as an int and would sort first, but
    // unsigned it comes after those of groups 0 to 30.
    std::stable_sort(pairs.begin(), pairs.end(), [](const PairEntry& left, const PairEntry& right) {
        return std::make_tuple(quint32(left.first), left.second.first, left.second.second) <
               std::make_tuple(quint32(right.first), right.second.first, right.second.second);
    });
}
