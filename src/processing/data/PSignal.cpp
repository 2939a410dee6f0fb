/*
 * Turns recorded blocks of alternating polarity into one averaged curve for the pulses and one for
 * the pauses. Both go through reconstruct(), which works on the time stamps and samples already
 * set, so these must be in place first and a later change needs another call. Loading fills in
 * only curves that are empty and keeps stored ones.
 */
#include "processing/data/PSignal.h"

#include "core/Numeric.h"
#include "core/storage/MemberMap.h"

#include <algorithm>

namespace {

/// Blocks beyond the time stamps, and samples beyond the shortest block, have no place in the stack.
QVector<float> reconstruct(const QVector<quint32>& timeStamps, const QList<PSignal::Samples>& blocks)
{
    const int n = int(std::min<qsizetype>(timeStamps.size(), blocks.size()));
    if (n < 3)
        return {};
    // Only the first n blocks set the common length, so that each index k below exists in every
    // block used. One empty block among them makes the result empty.
    int s = blocks.first().size();
    for (int j = 1; j < n; ++j)
        s = std::min(s, int(blocks.at(j).size()));

    QVector<float> result(s, 0.0F);
    // The runs overlap: five blocks give 0-1-2, 1-2-3 and 2-3-4, hence the division by n - 2 = 3
    // below.
    for (int j = 2; j < n; ++j) {
        const auto t1 = float(timeStamps.at(j - 2));
        const auto t2 = float(timeStamps.at(j - 1));
        const auto t3 = float(timeStamps.at(j));
        const PSignal::Samples& first = blocks.at(j - 2);
        const PSignal::Samples& second = blocks.at(j - 1);
        const PSignal::Samples& third = blocks.at(j);
        for (int k = 0; k < s; ++k) {
            // A run that starts at an odd block has the opposite polarity to the first run; the
            // last argument marks it, so that the runs add up instead of cancelling.
            result[k] += driftCorrectedDifference(t1, t2, t3, first.at(k).first, second.at(k).first,
                                                  third.at(k).first, j % 2 == 1);
        }
    }
    for (float& value : result)
        value /= float(n - 2);
    return result;
}

} // namespace

void PSignal::setPulseSamplesBeginningsTimeStamps(const QVector<quint32>& timeStamps)
{
    m_pulseSamplesBeginningsTimeStamps = timeStamps;
}

void PSignal::setPauseSamplesBeginningsTimeStamps(const QVector<quint32>& timeStamps)
{
    m_pauseSamplesBeginningsTimeStamps = timeStamps;
}

void PSignal::reconstructPulseSamples()
{
    m_reconstructedPulseSamples = reconstruct(m_pulseSamplesBeginningsTimeStamps, m_pulseSamplesEnabled);
}

void PSignal::reconstructPauseSamples()
{
    m_reconstructedPauseSamples = reconstruct(m_pauseSamplesBeginningsTimeStamps, m_pauseSamplesEnabled);
}

void PSignal::postLoad()
{
    // A signal with fewer than three blocks stays empty and is tried again on every load.
    if (m_reconstructedPulseSamples.isEmpty())
        reconstructPulseSamples();
    if (m_reconstructedPauseSamples.isEmpty())
        reconstructPauseSamples();
}

void PSignal::listMembers(MemberMap& map)
{
    map.variant("m_sampleRate", m_sampleRate);
    map.variant("m_pulseDelay", m_pulseDelay, MemberMap::Optional);
    map.variant("m_pauseDelay", m_pauseDelay, MemberMap::Optional);
    map.image("m_pulseSamplesBeginningsTimeStamps", m_pulseSamplesBeginningsTimeStamps);
    map.image("m_pauseSamplesBeginningsTimeStamps", m_pauseSamplesBeginningsTimeStamps);
    map.image("m_pulseSamplesEnabled", m_pulseSamplesEnabled);
    map.image("m_pauseSamplesEnabled", m_pauseSamplesEnabled);
    map.image("m_reconstructedPulseSamples", m_reconstructedPulseSamples, MemberMap::Optional);
    map.image("m_reconstructedPauseSamples", m_reconstructedPauseSamples, MemberMap::Optional);
}
