/*
 * Holds the derived values of one ERI measurement as plain stored data. They come in either
 * through the constructor, which works them out from a raw unit, or one by one through the setters
 * and the member map. Nothing links them after that: a setter replaces its own field and neither
 * stacks nor averages again, so code that changes a stacked vector must also set the matching
 * average. The getters for vectors and maps return references into the object, which must outlive
 * them.
 */
#pragma once

#include "core/storage/LongTerm.h"
#include "link/protocol/Measurements.h"

#include <cfloat>

class SRawOutputEriDataUnit;

/// One drift-free value per measuring cycle (three consecutive pulses or pauses, all with the polarity of the
/// first pulse) and their mean, for the output current, the output voltage and each channel's input voltage,
/// pulses and pauses apart. Computed once when the reply arrives and stored as it was computed: NaN and
/// infinity included. An average that was never computed is FLT_MAX. mA and mV.
class SProcessedOutputEriDataUnit : public Persistent
{
public:
    // Leaves the vectors and maps empty and the four scalar averages at FLT_MAX, ready to be
    // filled by the setters or by loading.
    SProcessedOutputEriDataUnit() = default;
    // Needs `raw` only during the call, as the results are values of their own. Being explicit, it
    // keeps a raw unit from being converted unnoticed where a processed one is expected.
    explicit SProcessedOutputEriDataUnit(const SRawOutputEriDataUnit& raw);

    quint8 cycles() const { return m_cycles; }
    // The count is the one the raw unit carries, not the size of a stacked vector, and setting it
    // resizes none of them.
    void setCycles(quint8 cycles) { m_cycles = cycles; }

    const QVector<float>& stackedOutputCurrentPulseSamples() const
    {
        return m_stackedOutputCurrentPulseSamples;
    }
    void setStackedOutputCurrentPulseSamples(const QVector<float>& values)
    {
        m_stackedOutputCurrentPulseSamples = values;
    }

    const QVector<float>& stackedOutputCurrentPauseSamples() const
    {
        return m_stackedOutputCurrentPauseSamples;
    }
    void setStackedOutputCurrentPauseSamples(const QVector<float>& values)
    {
        m_stackedOutputCurrentPauseSamples = values;
    }

    const QVector<float>& stackedOutputVoltagePulseSamples() const
    {
        return m_stackedOutputVoltagePulseSamples;
    }
    void setStackedOutputVoltagePulseSamples(const QVector<float>& values)
    {
        m_stackedOutputVoltagePulseSamples = values;
    }

    const QVector<float>& stackedOutputVoltagePauseSamples() const
    {
        return m_stackedOutputVoltagePauseSamples;
    }
    void setStackedOutputVoltagePauseSamples(const QVector<float>& values)
    {
        m_stackedOutputVoltagePauseSamples = values;
    }

    // A channel with too few blocks to stack has an empty vector under its key, so a key alone
    // does not prove that there is a value.
    const ChannelSamples& channelsStackedInputVoltagePulseSamples() const
    {
        return m_channelsStackedInputVoltagePulseSamples;
    }
    void setChannelsStackedInputVoltagePulseSamples(const ChannelSamples& values)
    {
        m_channelsStackedInputVoltagePulseSamples = values;
    }

    const ChannelSamples& channelsStackedInputVoltagePauseSamples() const
    {
        return m_channelsStackedInputVoltagePauseSamples;
    }
    void setChannelsStackedInputVoltagePauseSamples(const ChannelSamples& values)
    {
        m_channelsStackedInputVoltagePauseSamples = values;
    }

    /// The current I of the measurement.
    float averageOutputCurrentPulseSample() const { return m_averageOutputCurrentPulseSample; }
    void setAverageOutputCurrentPulseSample(float value) { m_averageOutputCurrentPulseSample = value; }

    float averageOutputCurrentPauseSample() const { return m_averageOutputCurrentPauseSample; }
    void setAverageOutputCurrentPauseSample(float value) { m_averageOutputCurrentPauseSample = value; }

    float averageOutputVoltagePulseSample() const { return m_averageOutputVoltagePulseSample; }
    void setAverageOutputVoltagePulseSample(float value) { m_averageOutputVoltagePulseSample = value; }

    float averageOutputVoltagePauseSample() const { return m_averageOutputVoltagePauseSample; }
    void setAverageOutputVoltagePauseSample(float value) { m_averageOutputVoltagePauseSample = value; }

    /// The input voltage U per channel.
    const QMap<quint8, float>& channelsAverageInputVoltagePulseSamples() const
    {
        return m_channelsAverageInputVoltagePulseSamples;
    }
    void setChannelsAverageInputVoltagePulseSamples(const QMap<quint8, float>& values)
    {
        m_channelsAverageInputVoltagePulseSamples = values;
    }

    /// The induced-polarization voltage per channel.
    const QMap<quint8, float>& channelsAverageInputVoltagePauseSamples() const
    {
        return m_channelsAverageInputVoltagePauseSamples;
    }
    void setChannelsAverageInputVoltagePauseSamples(const QMap<quint8, float>& values)
    {
        m_channelsAverageInputVoltagePauseSamples = values;
    }

protected:
    void listMembers(MemberMap& map) override;

private:
    quint8 m_cycles = 0;
    QVector<float> m_stackedOutputCurrentPulseSamples;
    QVector<float> m_stackedOutputCurrentPauseSamples;
    QVector<float> m_stackedOutputVoltagePulseSamples;
    QVector<float> m_stackedOutputVoltagePauseSamples;
    ChannelSamples m_channelsStackedInputVoltagePulseSamples;
    ChannelSamples m_channelsStackedInputVoltagePauseSamples;
    // FLT_MAX marks an average as not computed, since 0 could be a measured value. The constructor
    // from a raw unit replaces it in all four, with NaN where there was nothing to average.
    float m_averageOutputCurrentPulseSample = FLT_MAX;
    float m_averageOutputCurrentPauseSample = FLT_MAX;
    float m_averageOutputVoltagePulseSample = FLT_MAX;
    float m_averageOutputVoltagePauseSample = FLT_MAX;
    // The maps need no FLT_MAX mark: a channel that was never computed has no key. QMap::value()
    // would return 0 for it, so check contains() first.
    QMap<quint8, float> m_channelsAverageInputVoltagePulseSamples;
    QMap<quint8, float> m_channelsAverageInputVoltagePauseSamples;
};
