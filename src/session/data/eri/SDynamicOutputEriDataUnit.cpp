/*
 * Derives each channel's decay curve from the raw pause samples. The constructor first checks that
 * there are enough cycles and time stamps, then that each channel's stack is complete; only then
 * is the curve computed, which indexes without checks of its own.
 */
#include "session/data/eri/SDynamicOutputEriDataUnit.h"

#include "core/Numeric.h"
#include "core/storage/MemberMap.h"
#include "session/data/eri/SRawOutputEriDataUnit.h"

#include <algorithm>

namespace {

bool holdsAll(const SampleStacks& pauses, int cycles, int samples)
{
    // The count is tested first, so that the range of `cycles` pauses cannot run past the end of
    // the list.
    return pauses.size() >= cycles &&
           std::all_of(pauses.cbegin(), pauses.cbegin() + cycles,
                       [samples](const QVector<float>& pause) { return pause.size() >= samples; });
}

QVector<float> decayCurve(const TimeStamps& stamps, const SampleStacks& pauses, int cycles, int samples)
{
    const auto time = [&stamps](int i) { return float(quint32(stamps[i])); };
    QVector<float> curve(samples, 0);
    // The triplets overlap: 5 cycles give (0,1,2), (1,2,3) and (2,3,4). The flag passed below is
    // true for odd i, because the polarity alternates from one triplet to the next.
    for (int i = 2; i < cycles; ++i) {
        const QVector<float>& first = pauses[i - 2];
        const QVector<float>& second = pauses[i - 1];
        const QVector<float>& third = pauses[i];
        for (int j = 0; j < samples; ++j) {
            curve[j] += driftCorrectedDifference(time(i - 2), time(i - 1), time(i), first[j], second[j],
                                                 third[j], i % 2 == 1);
        }
    }
    // Mean over the triplets, 3 for 5 cycles. The constructor's minimum of three cycles keeps the
    // divisor at 1 or more.
    const auto triplets = float(cycles - 2);
    for (float& value : curve)
        value /= triplets;
    return curve;
}

} // namespace

SDynamicOutputEriDataUnit::SDynamicOutputEriDataUnit(const SRawOutputEriDataUnit& raw)
{
    const int cycles = raw.cycles();
    const int samples = raw.pauseSamples();
    const TimeStamps& stamps = raw.pauseSamplesBeginningsTimeStamps();
    if (cycles < 3 || stamps.size() < cycles)
        return;
    const ChannelSampleStacks& channels = raw.channelsInputVoltagePauseSamples();
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        if (holdsAll(channel.value(), cycles, samples))
            m_channelsDecayInputVoltagePauseSamples.insert(
                channel.key(), decayCurve(stamps, channel.value(), cycles, samples));
    }
}

void SDynamicOutputEriDataUnit::listMembers(MemberMap& map)
{
    map.image("m_channelsDecayInputVoltagePauseSamples", m_channelsDecayInputVoltagePauseSamples);
}
