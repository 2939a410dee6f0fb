/*
 * Builds each step by going through the channels once in rising order and asking Entries for the
 * best pair for each, so a channel without a match stays empty. Entries removes what it hands out
 * and keeps the rest in sorted order, so among equal matches the first in that order wins. Each
 * step takes at least one pair, which is what ends the outer loop.
 */
#include "compiler/RareInstrumentCompiler.h"

#include "models/Instrument.h"

#include <optional>

namespace {

PairEntry exchanged(PairEntry entry)
{
    std::swap(entry.second.first, entry.second.second);
    return entry;
}

/// The entries that are still to be placed, sorted.
class Entries
{
public:
    Entries(QList<PairEntry> pairs, int channelCount)
        : m_pairs(std::move(pairs))
        , m_channelCount(channelCount)
    {
    }

    bool isEmpty() const { return m_pairs.isEmpty(); }

    /// The entry for channel `i`, taken with its electrodes in the order in which they are measured.
    std::optional<PairEntry> take(quint8 i)
    {
        // A pair with both electrodes on this channel comes first and keeps its order.
        for (int k = 0; k < m_pairs.size(); ++k) {
            if (channel(k, true) == i && channel(k, false) == i)
                return m_pairs.takeAt(k);
        }
        // Next comes a pair whose higher channel is this one. With 10 channels, electrodes 9 and
        // 11 lie on 8 and 0, so channel 8 takes 9-11 as 11-9.
        for (int k = 0; k < m_pairs.size(); ++k) {
            const quint8 m = channel(k, true);
            const quint8 n = channel(k, false);
            if (std::max(m, n) == i)
                return m < n ? m_pairs.takeAt(k) : exchanged(m_pairs.takeAt(k));
        }
        // Last comes a pair whose other electrode lies on a higher channel or is remote. With 4
        // channels, channel 0 takes 1-2 as 2-1 here.
        for (int k = 0; k < m_pairs.size(); ++k) {
            if (channel(k, true) == i)
                return exchanged(m_pairs.takeAt(k));
            if (channel(k, false) == i)
                return m_pairs.takeAt(k);
        }
        return std::nullopt;
    }

    PairEntry takeFirst() { return m_pairs.takeFirst(); }

private:
    /// A remote electrode, number 0, gets 255: no channel.
    quint8 channel(int k, bool m) const
    {
        // With 10 channels, electrode 13 gives 12 % 10 = 2. The subtraction is done in int, so
        // number 0 gives -1, which stays -1 for more than one channel and becomes 255 as quint8.
        const ElectrodePair& pair = m_pairs.at(k).second;
        return quint8((int((m ? pair.first : pair.second).number()) - 1) % m_channelCount);
    }

    QList<PairEntry> m_pairs;
    int m_channelCount;
};

} // namespace

RareInstrumentCompiler::RareInstrumentCompiler(std::unique_ptr<Instrument> instrument)
    : InstrumentCompiler(std::move(instrument))
{
}

QList<MeasuringStep> RareInstrumentCompiler::compile(QList<PairEntry> pairs) const
{
    sortEntries(pairs);
    const int channels = instrument().channelCount();
    Entries entries(std::move(pairs), channels);

    QList<MeasuringStep> steps;
    while (!entries.isEmpty()) {
        MeasuringStep step;
        for (int i = 0; i < channels && !entries.isEmpty(); ++i) {
            if (const std::optional<PairEntry> entry = entries.take(quint8(i)))
                step.insert(quint8(i), *entry);
        }
        // Otherwise an entry that fits no channel would never be placed.
        if (step.isEmpty())
            step.insert(0, entries.takeFirst());
        steps << step;
    }
    return steps;
}
