#pragma once

#include "core/storage/LongTerm.h"
#include "link/protocol/Measurements.h"

class SRawOutputEriDataUnit;

/// The induced-polarization decay of one measurement: per receiver channel the pause input voltage, sample by
/// sample, stacked over all cycles with linear drift and the alternating polarity removed. mV.
class SDynamicOutputEriDataUnit : public Persistent
{
public:
    SDynamicOutputEriDataUnit() = default;

    /// No curves for fewer than three cycles. A channel whose pauses are fewer or shorter than the unit
    /// announces has no curve, and none has one when the pause time stamps are too few.
    explicit SDynamicOutputEriDataUnit(const SRawOutputEriDataUnit& raw);

    /// Each curve has one value per pause sample.
    const ChannelSamples& channelsDecayInputVoltagePauseSamples() const
    {
        return m_channelsDecayInputVoltagePauseSamples;
    }
    void setChannelsDecayInputVoltagePauseSamples(const ChannelSamples& curves)
    {
        m_channelsDecayInputVoltagePauseSamples = curves;
    }

protected:
    void listMembers(MemberMap& map) override;

private:
    ChannelSamples m_channelsDecayInputVoltagePauseSamples;
};
