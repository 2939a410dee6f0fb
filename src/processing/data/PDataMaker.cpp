/*
 * Adds one measured session to a project as a new arrangement with new groups, signals and lines.
 * make() first checks the electrodes and hands out the keys on local copies, so a failure returns
 * with the project as it was. Then it walks through the units: a unit gives one current and one
 * voltage signal, a channel one input signal, and a set bit in the channel's mask one line that
 * refers to these signals by key. The finished maps go back into the project at the end.
 */
#include "processing/data/PDataMaker.h"

#include "core/NoValue.h"
#include "processing/data/PData.h"
#include "session/data/eri/SEriData.h"

#include <cfloat>
#include <optional>

namespace {

constexpr int mostKeys = 255; // 255 is never given out as an arrangement or group key.
constexpr float smallestCoefficientOfVariation = 0.001F;

// What all signals of a session have in common, taken once from its settings.
struct SignalSettings
{
    quint8 sampleRate;
    quint16 pulseDelay;
    quint16 pauseDelay;
};

// Divides the samples by the scale and pairs them with a switch that starts as on; 12000 with a
// scale of 1000 becomes 12. The stacks keep their number and order, empty ones included.
QList<PSignal::Samples> enabledSamples(const SampleStacks& stacks, float scale)
{
    QList<PSignal::Samples> result;
    result.reserve(stacks.size());
    for (const QVector<float>& stack : stacks) {
        PSignal::Samples samples;
        samples.reserve(stack.size());
        for (float value : stack)
            samples << qMakePair(value / scale, true);
        result << samples;
    }
    return result;
}

QVector<quint32> unsignedTimeStamps(const TimeStamps& stamps)
{
    QVector<quint32> result;
    result.reserve(stamps.size());
    for (qint32 stamp : stamps)
        result << quint32(stamp);
    return result;
}

/// A signal of one quantity; raw samples that a reply lacks give an empty one.
quint32 addSignal(PData::Signals& signalMap, const SignalSettings& settings, const SRawOutputEriDataUnit& raw,
                  const SampleStacks& pulses, const SampleStacks& pauses, float scale = 1)
{
    PSignal signal;
    signal.setSampleRate(settings.sampleRate);
    signal.setPulseDelay(settings.pulseDelay);
    signal.setPauseDelay(settings.pauseDelay);
    signal.setPulseSamplesBeginningsTimeStamps(unsignedTimeStamps(raw.pulseSamplesBeginningsTimeStamps()));
    signal.setPauseSamplesBeginningsTimeStamps(unsignedTimeStamps(raw.pauseSamplesBeginningsTimeStamps()));
    signal.setPulseSamplesEnabled(enabledSamples(pulses, scale));
    signal.setPauseSamplesEnabled(enabledSamples(pauses, scale));
    // Called last, when the delays, time stamps and samples of the signal are in place.
    signal.reconstructPulseSamples();
    signal.reconstructPauseSamples();
    // Keys only grow, so the end is where it goes.
    const auto sx = quint32(signalMap.size() + 1);
    // With signals 1 to n in the map the new one gets n + 1, so an empty map starts at 1. This
    // relies on a numbering without gaps: after a removal the size would lead to a key in use.
    signalMap.insert(signalMap.cend(), sx, signal);
    return sx;
}

// The lowest key that is not taken: with 0, 1 and 3 taken it is 2. With 0 to 254 all taken there
// is none.
std::optional<quint8> freeKey(const QSet<quint8>& taken)
{
    for (int key = 0; key < mostKeys; ++key) {
        if (!taken.contains(quint8(key)))
            return quint8(key);
    }
    return std::nullopt;
}

/// Every electrode that a unit names must have a place.
QString missingElectrode(const SEriData& eriData)
{
    const auto& positions = eriData.eriDataInfo().hubsElectrodesPositions();
    const bool withHub = positions.size() > 1;
    const auto missing = [&positions](const Electrode& electrode) {
        // value() gives an empty map for an unknown hub, so the electrodes of such a hub count as
        // missing too.
        return !positions.value(electrode.hub()).contains(electrode.number());
    };
    // Stops at the first electrode without a place, looking at A and B of a unit before the M and
    // N of its channels. An empty string means that all were found.
    for (const SEriDataUnit& unit : eriData.outputEriData()) {
        const SInputEriDataUnit& input = unit.inputEriDataUnit();
        const std::pair<QChar, Electrode> named[] = {{'A', input.abx().first}, {'B', input.abx().second}};
        for (const auto& [letter, electrode] : named) {
            if (missing(electrode))
                return PDataMaker::tr("can not find %1 electrode \"%2\" in electrodes arrangement")
                    .arg(letter)
                    .arg(electrode.toString(withHub));
        }
        for (const auto& channel : input.cgmnx()) {
            const std::pair<QChar, Electrode> potentials[] = {{'M', channel.second.first},
                                                              {'N', channel.second.second}};
            for (const auto& [letter, electrode] : potentials) {
                if (missing(electrode))
                    return PDataMaker::tr("can not find %1 electrode \"%2\" in electrodes arrangement")
                        .arg(letter)
                        .arg(electrode.toString(withHub));
            }
        }
    }
    return {};
}

} // namespace

bool PDataMaker::make(PData& data, const SEriData& eriData, QString& error)
{
    const QList<SEriDataUnit>& units = eriData.outputEriData();
    if (units.isEmpty()) {
        error = tr("No data to work with");
        return false;
    }
    const QString missing = missingElectrode(eriData);
    if (!missing.isEmpty()) {
        error = missing;
        return false;
    }

    // The errors below return before any of these copies reaches the project.
    PData::Arrangements arrangements = data.axArrangements();
    PData::Groups groups = data.gxGroupsNamesActives();
    const std::optional<quint8> ax = freeKey(QSet<quint8>(arrangements.keyBegin(), arrangements.keyEnd()));
    if (!ax) {
        error = tr("Can not add more data to this project");
        return false;
    }

    const SEriDataInfo& info = eriData.eriDataInfo();
    const SEriSettings& settings = info.eriSettings();
    const SignalSettings signalSettings{quint8(settings.sixtySamplesPerSecond() ? 60 : 50),
                                        settings.pulseDelay(), settings.pauseDelay()};

    PArrangement arrangement;
    arrangement.setHubsElectrodesPositions(info.hubsElectrodesPositions());
    arrangement.setHubsElectrodesResistances(info.hubsElectrodesResistances());
    arrangement.setEriSettings(settings);
    arrangement.setInstrumentName(info.instrumentName());
    arrangement.setScheduleFileName(info.scheduleFileName());
    arrangement.setErrorRecords(info.errorRecords());
    arrangement.setGeoPosition(info.geoPosition());
    arrangements.insert(*ax, arrangement);

    // A mask bit without a named group still is a group of this session, with an empty name: filing it
    // under another group's key could mix sessions or replace a stored line.
    QMap<quint8, QString> sessionGroups = info.groupsNames();
    for (const SEriDataUnit& unit : units) {
        for (const auto& channel : unit.inputEriDataUnit().cgmnx()) {
            for (int bit = 0; bit < 32; ++bit) {
                // The mask is tested as an unsigned number, so bit 31 counts like the others. A
                // mask of 5 names the groups 0 and 2.
                if ((quint32(channel.first) & (1U << bit)) && !sessionGroups.contains(quint8(bit)))
                    sessionGroups.insert(quint8(bit), QString());
            }
        }
    }
    // Starts with the project's groups and grows with every key given out, so no two groups of the
    // session get the same one. With 0 and 1 taken by the project, the session's groups 0 and 2
    // become 2 and 3.
    QSet<quint8> takenGroups(groups.keyBegin(), groups.keyEnd());
    QMap<quint8, quint8> sessionToProject;
    for (auto group = sessionGroups.cbegin(); group != sessionGroups.cend(); ++group) {
        const std::optional<quint8> gx = freeKey(takenGroups);
        if (!gx) {
            error = tr("Can not add more data to this project");
            return false;
        }
        takenGroups.insert(*gx);
        sessionToProject.insert(group.key(), *gx);
    }
    // Runs only after every group has its key. The added groups start switched on.
    for (auto group = sessionGroups.cbegin(); group != sessionGroups.cend(); ++group)
        groups.insert(sessionToProject.value(group.key()), {group.value(), true});

    // Nothing can fail from here on, so the big maps are taken out of the project and appended to in place
    // instead of being copied.
    PData::Lines lines = data.lxLines();
    PData::Signals currentSignals = data.sxOutputCurrentSignals();
    PData::Signals voltageSignals = data.sxOutputVoltageSignals();
    PData::Signals inputSignals = data.sxInputVoltageSignals();
    // Qt containers share their data until one holder writes. Without this the first insert below
    // would copy a whole map, because the project would still hold it. Until the maps are put back
    // at the end, the project has no lines and no signals, so a return in between would lose them.
    data.setLxLines({});
    data.setSxOutputCurrentSignals({});
    data.setSxOutputVoltageSignals({});
    data.setSxInputVoltageSignals({});

    const auto& positions = info.hubsElectrodesPositions();
    const auto positionOf = [&positions](const Electrode& electrode) {
        // missingElectrode() has made sure that both lookups find something; value() would
        // otherwise give a default position without any error.
        return positions.value(electrode.hub()).value(electrode.number());
    };
    for (const SEriDataUnit& unit : units) {
        const SInputEriDataUnit& input = unit.inputEriDataUnit();
        const SOutputEriDataUnit& output = unit.outputEriDataUnit();
        const SRawOutputEriDataUnit& raw = output.rawOutputEriDataUnit();
        const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
        const auto& calculated =
            output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
        const Electrode& a = input.abx().first;
        const Electrode& b = input.abx().second;

        // Made once per unit: the lines of all its channels refer to the same current and voltage
        // signals.
        const quint32 currentSx = addSignal(currentSignals, signalSettings, raw,
                                            raw.outputCurrentPulseSamples(), raw.outputCurrentPauseSamples());
        const quint32 voltageSx =
            addSignal(voltageSignals, signalSettings, raw, raw.outputVoltagePulseSamples(),
                      raw.outputVoltagePauseSamples(), 1000);
        const float current = workedOut(processed.averageOutputCurrentPulseSample());
        // The undivided average goes along as the source of the result, because a missing one,
        // FLT_MAX, divided by 1000 would look like an ordinary number.
        const float voltage = workedOut(processed.averageOutputVoltagePulseSample() / 1000,
                                        {processed.averageOutputVoltagePulseSample()});

        for (auto channel = input.cgmnx().cbegin(); channel != input.cgmnx().cend(); ++channel) {
            const quint8 c = channel.key();
            const int mask = channel->first;
            const Electrode& m = channel->second.first;
            const Electrode& n = channel->second.second;
            const quint32 inputSx =
                addSignal(inputSignals, signalSettings, raw, raw.channelsInputVoltagePulseSamples().value(c),
                          raw.channelsInputVoltagePauseSamples().value(c));
            // A channel that the reply lacks measured nothing: its voltage and all worked out from it are
            // no value, whatever an older session stored for it.
            const auto averages = processed.channelsAverageInputVoltagePulseSamples().constFind(c);
            // Looked up with constFind(), since value() would turn an absent channel into a
            // default number that looks measured.
            const bool replied = averages != processed.channelsAverageInputVoltagePulseSamples().cend();
            const SCalculatedOutputEriDataSubUnit values = calculated.value(c);
            const float inputVoltage = replied ? workedOut(averages.value()) : FLT_MAX;
            const float variation = workedOut(values.coefficientOfVariation(), {inputVoltage});

            PLine line;
            line.setActive(true);
            line.setEnabled(true);
            // A new line counts as inside whatever the scope of the project is; PData::setScope()
            // is what sorts it in or out.
            line.setInside(true);
            line.setMarked(false);
            line.setTimeStamp(output.timeStamp());
            line.setArrangement(*ax);
            // Channel keys count from 0, receiver channels from 1.
            line.setReceiverChannel(quint8(c + 1));
            line.setAHub(a.hub());
            line.setBHub(b.hub());
            line.setMHub(m.hub());
            line.setNHub(n.hub());
            line.setAElectrode(a.number());
            line.setBElectrode(b.number());
            line.setMElectrode(m.number());
            line.setNElectrode(n.number());
            line.setAElectrodePosition(positionOf(a));
            line.setBElectrodePosition(positionOf(b));
            line.setMElectrodePosition(positionOf(m));
            line.setNElectrodePosition(positionOf(n));
            // Taken over even if the channel gave no voltage, unlike the results that name the
            // input voltage as their source.
            line.setGeometricFactor(values.geometricFactor());
            line.setOutputCurrent(current);
            line.setOutputVoltage(voltage);
            // A current of 100 and a voltage of 200 give a power of 20 and, in the next line, a
            // resistance of 2000.
            line.setOutputPower(workedOut(current * voltage / 1000, {current, voltage}));
            line.setOutputResistance(workedOut(voltage / current * 1000, {current, voltage}));
            line.setInputVoltage(inputVoltage);
            line.setResistivity(workedOut(values.resistivity(), {inputVoltage}));
            line.setChargeability(workedOut(values.chargeability(), {inputVoltage}));
            // A coefficient of 0.0004 is stored as 0.001, while no value stays no value.
            line.setCoefficientOfVariation(
                isNoValue(variation) ? variation : std::max(variation, smallestCoefficientOfVariation));
            line.setSxOutputCurrent(currentSx);
            line.setSxOutputVoltage(voltageSx);
            line.setSxInputVoltage(inputSx);

            // A line that belongs to several groups is stored once for each, with the same
            // signals. A mask of 0 stores none.
            for (int bit = 0; bit < 32; ++bit) {
                if (!(quint32(mask) & (1U << bit)))
                    continue;
                // The number of all lines so far, those of other groups included, is the running
                // number. It grows with every insert, so two lines of a session never get the same
                // key. Group 2 with 1500 lines stored gives 2 * 16777216 + 1500 = 33555932. The
                // number has the lower 24 bits, below the group.
                const quint32 lx = quint32(sessionToProject.value(quint8(bit))) << 24 | quint32(lines.size());
                lines.insert(lx, line);
            }
        }
    }

    // These setters do not recolour, and the bounds are left as they were. The new lines get their
    // shown value and colour from PData::setTarget().
    data.setAxArrangements(arrangements);
    data.setGxGroupsNamesActives(groups);
    data.setLxLines(lines);
    data.setSxOutputCurrentSignals(currentSignals);
    data.setSxOutputVoltageSignals(voltageSignals);
    data.setSxInputVoltageSignals(inputSignals);
    return true;
}
