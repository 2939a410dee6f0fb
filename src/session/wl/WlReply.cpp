#include "session/wl/WlReply.h"

#include "core/Numeric.h"
#include "link/protocol/reports/SpReport.h"
#include "models/Instrument.h"

float wellLoggingSpFocus(const ElectrodePair& mn, const Instrument& instrument, float electrodesSpacing)
{
    const auto onCable = [&](const Electrode& electrode) {
        return electrode.number() != instrument.remoteElectrode1() &&
               electrode.number() != instrument.remoteElectrode2();
    };
    const bool m = onCable(mn.first);
    const bool n = onCable(mn.second);
    if (m && n)
        return (float(mn.first.number() + mn.second.number() - 2) * 0.5F) * electrodesSpacing;
    if (m || n)
        return float((m ? mn.first : mn.second).number() - 1) * electrodesSpacing;
    return SOutputSpDataSubUnit::noFocus;
}

SOutputSpDataUnit wellLoggingSpOutput(const SpReport& report, const SInputSpDataUnit& input,
                                      const Instrument& instrument, float electrodesSpacing,
                                      const QDateTime& timeStamp)
{
    QMap<quint8, SOutputSpDataSubUnit> channels;
    const ChannelSamples& samples = report.channelsInputVoltageSamples();
    for (auto channel = samples.cbegin(); channel != samples.cend(); ++channel) {
        SOutputSpDataSubUnit sub;
        sub.setInputVoltageSamples(channel.value());
        sub.setAverageInputVoltage(mean(channel.value()));
        const auto asked = input.cgmnx().constFind(channel.key());
        if (asked != input.cgmnx().cend())
            sub.setLocalFocus(wellLoggingSpFocus(asked.value().second, instrument, electrodesSpacing));
        channels.insert(channel.key(), sub);
    }
    SOutputSpDataUnit output;
    output.setTimeStamp(timeStamp);
    output.setChannelsOutputSpDataSubUnits(channels);
    return output;
}
