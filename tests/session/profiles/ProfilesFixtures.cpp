/*
 * Builds in memory the arrays, results and settings that the tests start from. Each data builder
 * fills the innermost object first and sets it into the one that holds it, up to the finished
 * unit. The channel number ties the parts together, as the same key names a channel among the
 * electrode pairs and among the results.
 */
#include "ProfilesFixtures.h"

#include "session/common/settings/SettingsTransfer.h"
#include "simulator/SimulatedInstrument.h"

namespace {

// The electrode is always on hub 0. The offset is its place along the array and does not depend on
// its number.
SCrpConfigurationUnit electrode(quint8 number, float offset)
{
    SCrpConfigurationUnit unit;
    unit.setHubElectrode(Electrode(0, number));
    unit.setLocalOffset(offset);
    return unit;
}

} // namespace

SCrpConfiguration towedArray(std::pair<float, float> ab, std::initializer_list<std::pair<float, float>> mns)
{
    SCrpConfiguration configuration;
    configuration.setAb({electrode(1, ab.first), electrode(2, ab.second)});
    QMap<quint8, SCrpConfigurationPair> cmn;
    // Numbers 1 and 2 belong to A and B, so channel 0 gets electrodes 3 and 4, channel 1 gets 5
    // and 6, and so on.
    quint8 number = 3;
    for (const auto& [m, n] : mns) {
        // The key is the map's size before the insertion, which numbers the channels 0, 1, 2
        // without a separate counter.
        cmn.insert(quint8(cmn.size()), {electrode(number, m), electrode(quint8(number + 1), n)});
        number += 2;
    }
    configuration.setCmn(cmn);
    return configuration;
}

// A channel that is not in the map gets no entry at all, which differs from an entry whose value
// is FLT_MAX.
SEriDataUnit crpResult(float location, const QMap<quint8, std::pair<float, float>>& channels)
{
    QMap<quint8, SCalculatedOutputEriDataSubUnit> subUnits;
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        SCalculatedOutputEriDataSubUnit subUnit;
        subUnit.setResistivity(it.value().first);
        subUnit.setChargeability(it.value().second);
        subUnits.insert(it.key(), subUnit);
    }
    SCalculatedOutputEriDataUnit calculated;
    calculated.setChannelsCalculatedOutputEriDataSubUnits(subUnits);
    SOutputEriDataUnit output;
    output.setCalculatedOutputEriDataUnit(calculated);
    output.setLocation(location);
    SEriDataUnit unit;
    unit.setOutputEriDataUnit(output);
    return unit;
}

SSpDataUnit spUnit(const QMap<quint8, std::pair<quint8, quint8>>& pairs, const QMap<quint8, float>& averages)
{
    ChannelsMaskedPairs cgmnx;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        cgmnx.insert(it.key(), {1, {Electrode(0, it.value().first), Electrode(0, it.value().second)}});
    SInputSpDataUnit input;
    input.setCgmnx(cgmnx);
    SSpDataUnit unit;
    unit.setInputSpDataUnit(input);
    // Without averages the output part is never set, so the unit is only a task to be measured.
    // With some, a channel missing from the map has a pair but no result.
    if (!averages.isEmpty()) {
        QMap<quint8, SOutputSpDataSubUnit> channels;
        for (auto it = averages.cbegin(); it != averages.cend(); ++it) {
            SOutputSpDataSubUnit subUnit;
            subUnit.setAverageInputVoltage(it.value());
            channels.insert(it.key(), subUnit);
        }
        SOutputSpDataUnit output;
        output.setChannelsOutputSpDataSubUnits(channels);
        unit.setOutputSpDataUnit(output);
    }
    return unit;
}

SEriSettings defaultSettings(const QString& model)
{
    return toEriSettings(SimulatedInstrument::defaultSettings(*Instrument::create(model)));
}
