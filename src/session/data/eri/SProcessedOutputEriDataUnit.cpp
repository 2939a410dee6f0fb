/*
 * Reduces a raw ERI unit to one value per cycle and signal and to the means of those values. The
 * constructor does all of this work: it hands each signal's blocks with their time stamps to
 * driftCorrectedDifferences, stores the resulting vector and then averages it, and stackChannels
 * does the same for a map of channels. The raw unit is only read. listMembers puts the results
 * under fixed names into the storage map.
 */
#include "session/data/eri/SProcessedOutputEriDataUnit.h"

#include "core/Numeric.h"
#include "core/storage/MemberMap.h"
#include "session/data/eri/SRawOutputEriDataUnit.h"

namespace {

/// The cycle values and their mean of every channel. A reply without pause samples may have no pause
/// blocks at all, so each signal uses only the blocks that it has.
void stackChannels(const TimeStamps& stamps, const ChannelSampleStacks& channels, ChannelSamples& stacked,
                   QMap<quint8, float>& averages)
{
    // Both result maps get an entry for each channel of `channels`, even when its blocks give no
    // value: the vector is then empty and the average is the mean of none, NaN.
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        const QVector<float> values = driftCorrectedDifferences(stamps, channel.value());
        stacked.insert(channel.key(), values);
        averages.insert(channel.key(), mean(values));
    }
}

} // namespace

SProcessedOutputEriDataUnit::SProcessedOutputEriDataUnit(const SRawOutputEriDataUnit& raw)
    : m_cycles(raw.cycles())
{
    // Pulses and pauses begin at different times, so each block list must go with the stamps of
    // its own kind; the drift correction would otherwise work with the wrong times.
    const TimeStamps& pulses = raw.pulseSamplesBeginningsTimeStamps();
    const TimeStamps& pauses = raw.pauseSamplesBeginningsTimeStamps();

    m_stackedOutputCurrentPulseSamples = driftCorrectedDifferences(pulses, raw.outputCurrentPulseSamples());
    // Averages the vector stored just before, so the order matters. Without a value the result is
    // NaN, which replaces the FLT_MAX the field started with.
    m_averageOutputCurrentPulseSample = mean(m_stackedOutputCurrentPulseSamples);
    m_stackedOutputVoltagePulseSamples = driftCorrectedDifferences(pulses, raw.outputVoltagePulseSamples());
    m_averageOutputVoltagePulseSample = mean(m_stackedOutputVoltagePulseSamples);
    stackChannels(pulses, raw.channelsInputVoltagePulseSamples(), m_channelsStackedInputVoltagePulseSamples,
                  m_channelsAverageInputVoltagePulseSamples);

    m_stackedOutputCurrentPauseSamples = driftCorrectedDifferences(pauses, raw.outputCurrentPauseSamples());
    m_averageOutputCurrentPauseSample = mean(m_stackedOutputCurrentPauseSamples);
    m_stackedOutputVoltagePauseSamples = driftCorrectedDifferences(pauses, raw.outputVoltagePauseSamples());
    m_averageOutputVoltagePauseSample = mean(m_stackedOutputVoltagePauseSamples);
    stackChannels(pauses, raw.channelsInputVoltagePauseSamples(), m_channelsStackedInputVoltagePauseSamples,
                  m_channelsAverageInputVoltagePauseSamples);
}

// The strings are the stored keys: under a changed one, a value written earlier is no longer
// found.
void SProcessedOutputEriDataUnit::listMembers(MemberMap& map)
{
    map.variant("m_cycles", m_cycles);
    map.image("m_stackedOutputCurrentPulseSamples", m_stackedOutputCurrentPulseSamples);
    map.image("m_stackedOutputCurrentPauseSamples", m_stackedOutputCurrentPauseSamples);
    map.image("m_stackedOutputVoltagePulseSamples", m_stackedOutputVoltagePulseSamples);
    map.image("m_stackedOutputVoltagePauseSamples", m_stackedOutputVoltagePauseSamples);
    map.image("m_channelsStackedInputVoltagePulseSamples", m_channelsStackedInputVoltagePulseSamples);
    map.image("m_channelsStackedInputVoltagePauseSamples", m_channelsStackedInputVoltagePauseSamples);
    // Like every required key, a missing average reads as 0, not as FLT_MAX.
    map.variant("m_averageOutputCurrentPulseSample", m_averageOutputCurrentPulseSample);
    map.variant("m_averageOutputCurrentPauseSample", m_averageOutputCurrentPauseSample);
    map.variant("m_averageOutputVoltagePulseSample", m_averageOutputVoltagePulseSample);
    map.variant("m_averageOutputVoltagePauseSample", m_averageOutputVoltagePauseSample);
    map.image("m_channelsAverageInputVoltagePulseSamples", m_channelsAverageInputVoltagePulseSamples);
    map.image("m_channelsAverageInputVoltagePauseSamples", m_channelsAverageInputVoltagePauseSamples);
}
