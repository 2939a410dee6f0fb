/*
 * Sorts the pairs, then fills one step after another: an empty step gets the start of a chain, and
 * each later round looks for a pair that goes on from the N of the highest channel filled. Entries
 * holds the pairs left together with the use counts that steer both choices. Pairs leave it
 * through take() alone, which keeps the counts in line with the list.
 */
#include "compiler/PairInstrumentCompiler.h"

#include "models/Instrument.h"

#include <optional>

namespace {

/// The entries still to be placed, with the number of them in which each electrode occurs.
class Entries
{
public:
    explicit Entries(QList<PairEntry> pairs)
        : m_pairs(std::move(pairs))
    {
        for (const PairEntry& entry : qAsConst(m_pairs)) {
            ++m_uses[entry.second.first];
            ++m_uses[entry.second.second];
        }
    }

    bool isEmpty() const { return m_pairs.isEmpty(); }

    /// The start of a chain: preferably at an electrode used once, which then becomes M.
    PairEntry takeStart()
    {
        // Of 1-2, 2-3 and 3-4, the pair 1-2 starts the chain: 1 is used once, while 2 leads on to
        // another pair. Given as 2-1 it would be exchanged first.
        for (int i = 0; i < m_pairs.size(); ++i) {
            const Electrode& m = m_pairs.at(i).second.first;
            const Electrode& n = m_pairs.at(i).second.second;
            if (uses(m) == 1 && uses(n) > 1)
                return take(i, false);
            if (uses(n) == 1 && uses(m) > 1)
                return take(i, true);
        }
        // A pair that shares no electrode with the others is taken only when no chain has a free
        // end.
        for (int i = 0; i < m_pairs.size(); ++i) {
            const Electrode& m = m_pairs.at(i).second.first;
            const Electrode& n = m_pairs.at(i).second.second;
            if (uses(m) == 1 && uses(n) == 1)
                return take(i, false);
        }
        // Every electrode left is used more than once.
        return take(0, false);
    }

    /// The next link of a chain that ends at `x`, with `x` as its M; preferably one that leads on.
    std::optional<PairEntry> takeChain(const Electrode& x)
    {
        // The counts still include the pair under test, so more than 1 means that another pair can
        // follow. The second round accepts a dead end: after 1-2, a second 1-2 is taken as 2-1.
        for (const bool leadsOn : {true, false}) {
            for (int i = 0; i < m_pairs.size(); ++i) {
                const Electrode& m = m_pairs.at(i).second.first;
                const Electrode& n = m_pairs.at(i).second.second;
                if (m == x && (uses(n) > 1) == leadsOn)
                    return take(i, false);
                if (n == x && (uses(m) > 1) == leadsOn)
                    return take(i, true);
            }
        }
        return std::nullopt;
    }

private:
    int uses(const Electrode& electrode) const { return m_uses.value(electrode); }

    // Needs a valid index, so takeStart() may be called only while pairs are left. An electrode
    // whose count reaches zero leaves the map, and uses() then gives 0 for it.
    PairEntry take(int index, bool exchange)
    {
        PairEntry entry = m_pairs.takeAt(index);
        for (const Electrode& electrode : {entry.second.first, entry.second.second}) {
            if (--m_uses[electrode] == 0)
                m_uses.remove(electrode);
        }
        if (exchange)
            std::swap(entry.second.first, entry.second.second);
        return entry;
    }

    QList<PairEntry> m_pairs;
    QMap<Electrode, int> m_uses;
};

} // namespace

PairInstrumentCompiler::PairInstrumentCompiler(std::unique_ptr<Instrument> instrument)
    : InstrumentCompiler(std::move(instrument))
{
}

QList<MeasuringStep> PairInstrumentCompiler::compile(QList<PairEntry> pairs) const
{
    sortEntries(pairs);
    Entries entries(std::move(pairs));
    const int channels = instrument().channelCount();

    QList<MeasuringStep> steps{MeasuringStep()};
    while (!entries.isEmpty()) {
        MeasuringStep& step = steps.last();
        int channel = 0;
        int free = channels;
        if (step.isEmpty()) {
            step.insert(quint8(channel), entries.takeStart());
            --free;
        } else {
            // Channels are filled upwards, so the last key is the highest one in use; `free` still
            // counts the channel after it.
            channel = step.lastKey() + 1;
            free = channels - channel;
            if (const std::optional<PairEntry> link = entries.takeChain(step.last().second.second)) {
                step.insert(quint8(channel), *link);
                --free;
            } else if (free == 1) {
                // The one channel left would have to be the gap, so the step closes without taking
                // a pair and the next round starts a chain in a new step.
                free = 0;
            } else {
                // One channel stays empty between two chains.
                ++channel;
                // At least two channels were free here, so the one behind the gap exists: with 4
                // channels and 0 and 1 filled, 2 stays empty and 3 gets the start.
                --free;
                step.insert(quint8(channel), entries.takeStart());
                --free;
            }
        }
        if (free == 0)
            steps.append(MeasuringStep());
    }
    // The last pair may have filled its step exactly, which opens another one; an empty list of
    // pairs also leaves the initial step unused.
    if (steps.last().isEmpty())
        steps.removeLast();
    return steps;
}
