/*
 * Lays out a fixed towed array and derives from it the task that measures all its channels at
 * once, so that the session and the task name the same electrodes.
 */
#include "TowedArray.h"

#include "session/data/crp/SCrpConfiguration.h"

namespace {

SCrpConfigurationUnit electrode(quint8 number, float offset)
{
    SCrpConfigurationUnit unit;
    unit.setHubElectrode(Electrode(0, number));
    unit.setLocalOffset(offset);
    return unit;
}

} // namespace

SCrpDataInfo towedArray()
{
    SCrpConfiguration configuration;
    configuration.setAb({electrode(1, 0), electrode(2, 1)});
    QMap<quint8, SCrpConfigurationPair> cmn;
    // Channel 0 takes electrodes 3 and 4 at 2 m and 3 m, channel 4 takes 7 and 8 at 6 m and 7 m;
    // neighbouring channels share an electrode.
    for (quint8 channel = 0; channel < 5; ++channel)
        cmn.insert(channel, {electrode(quint8(3 + channel), float(2 + channel)),
                             electrode(quint8(4 + channel), float(3 + channel))});
    configuration.setCmn(cmn);
    SCrpDataInfo info;
    info.setInstrumentName("Bovra");
    info.setCrpConfiguration(configuration);
    return info;
}

EriTask towedArrayTask(const SCrpDataInfo& info)
{
    EriTask task;
    const SCrpConfiguration& configuration = info.crpConfiguration();
    // The task carries electrodes only; the offsets stay in the session's configuration.
    task.setAb({configuration.ab().first.hubElectrode(), configuration.ab().second.hubElectrode()});
    ChannelPairs channels;
    for (auto it = configuration.cmn().cbegin(); it != configuration.cmn().cend(); ++it)
        channels.insert(it.key(), {it.value().first.hubElectrode(), it.value().second.hubElectrode()});
    task.setCmn(channels);
    return task;
}
