/*
 * Fills one map in two passes: a no-value entry for each channel asked for, then the reply's own
 * channels over them.
 */
#include "session/data/sp/SpReply.h"

#include "core/NoValue.h"
#include "core/Numeric.h"
#include "link/protocol/reports/SpReport.h"

#include <cfloat>

SOutputSpDataUnit spOutputDataUnit(const SpReport& report, const SInputSpDataUnit& input,
                                   const QDateTime& timeStamp)
{
    QMap<quint8, SOutputSpDataSubUnit> channels;
    for (auto asked = input.cgmnx().cbegin(); asked != input.cgmnx().cend(); ++asked) {
        SOutputSpDataSubUnit missing;
        missing.setAverageInputVoltage(FLT_MAX);
        channels.insert(asked.key(), missing);
    }
    const ChannelSamples& samples = report.channelsInputVoltageSamples();
    // Has to come second, as insert() replaces an existing entry. If 0 and 1 were asked for and 1
    // and 3 came with samples, channel 0 keeps FLT_MAX while 1 and 3 get their means.
    for (auto it = samples.cbegin(); it != samples.cend(); ++it) {
        SOutputSpDataSubUnit subUnit;
        subUnit.setInputVoltageSamples(it.value());
        // Emptiness is tested first because the mean of no sample is no number.
        subUnit.setAverageInputVoltage(it.value().isEmpty() ? FLT_MAX : workedOut(mean(it.value())));
        channels.insert(it.key(), subUnit);
    }
    SOutputSpDataUnit output;
    output.setTimeStamp(timeStamp);
    output.setChannelsOutputSpDataSubUnits(channels);
    return output;
}
