/*
 * Builds the input data for the tests. sampleProject fills a finished project by hand, line by
 * line, and setIpCurve replaces one of its input signals. measuredSession builds the raw form
 * instead, from steps that carry samples, averages and calculated values, and leaves it to the
 * caller to make a project of it. Both place electrodes 1 to 8 at x = 0 to 7 on hub 0. Values are
 * fixed, so tests can compare against exact numbers.
 */
#include "Projects.h"

#include "session/data/eri/SEriData.h"

// Lines are stored under lineKey(gx, n), and the signals they refer to are added under the same
// numbers. Keep perGroup at 28 or less: the day is 28 - n, so n = 28 would give day 0 and an
// invalid date. The focus of line n lies at x = n + 1.5, so it stays inside the 10 wide scope up
// to n = 8.
PData sampleProject(int perGroup)
{
    PData data;
    data.setGxGroupsNamesActives({{0, {"a", true}}, {1, {"b", true}}});
    PArrangement arrangement;
    QMap<quint8, QVector3D> electrodes;
    for (quint8 number = 1; number <= 8; ++number)
        electrodes.insert(number, QVector3D(number - 1, 0, 0));
    arrangement.setHubsElectrodesPositions({{0, electrodes}});
    data.setAxArrangements({{0, arrangement}});

    PData::Lines lines;
    PData::Signals inputSignals;
    for (quint8 gx = 0; gx < 2; ++gx) {
        for (int n = 0; n < perGroup; ++n) {
            PLine line;
            line.setActive(true);
            line.setEnabled(true);
            line.setArrangement(0);
            // Months alternate and days count down: 28 January, 27 February, 26 January. Time
            // order therefore differs from line order, which a test of sorting or filtering by
            // date can use. Both groups get the same stamps.
            line.setTimeStamp(QDateTime(QDate(2026, 1 + n % 2, 28 - n), QTime(10, 0, n)));
            line.setReceiverChannel(quint8(n + 1));
            line.setAHub(0);
            line.setBHub(0);
            line.setMHub(0);
            line.setNHub(0);
            line.setAElectrode(1);
            line.setBElectrode(4);
            line.setMElectrode(2);
            line.setNElectrode(3);
            line.setAElectrodePosition({float(n), 0, 0});
            line.setBElectrodePosition({float(n) + 3, 0, 0});
            line.setMElectrodePosition({float(n) + 1, 0, 0});
            line.setNElectrodePosition({float(n) + 2, 0, 0});
            line.setFocus({float(n) + 1.5F, 1, 0.5F});
            line.setGeometricFactor(18.85F);
            line.setOutputCurrent(100);
            line.setOutputVoltage(50);
            line.setOutputPower(5);
            line.setOutputResistance(500);
            line.setInputVoltage(5);
            line.setResistivity(n % 2 == 0 ? -float(n + 1) : float(n + 1));
            line.setChargeability(4);
            line.setCoefficientOfVariation(float(n));
            // Numbers run on across the groups so that no two lines share an input signal: with
            // perGroup = 3, group 0 has 1 to 3 and group 1 has 4 to 6.
            const quint32 sx = quint32(gx * perGroup + n + 1);
            line.setSxInputVoltage(sx);
            line.setSxOutputVoltage(1);
            line.setSxOutputCurrent(gx + 1);
            inputSignals.insert(sx, PSignal());
            lines.insert(lineKey(gx, quint32(n)), line);
        }
    }
    data.setLxLines(lines);
    data.setSxInputVoltageSignals(inputSignals);
    // These keys must cover the numbers given to the lines above: output voltage 1 for both
    // groups, output current gx + 1, thus 1 and 2.
    data.setSxOutputVoltageSignals({{1, PSignal()}});
    data.setSxOutputCurrentSignals({{1, PSignal()}, {2, PSignal()}});

    PBounds bounds;
    bounds.setX(0, 10);
    bounds.setY(0, 10);
    bounds.setZ(0, 5);
    data.setBounds(bounds);
    PScope scope;
    scope.setXSize(10);
    scope.setYSize(10);
    scope.setZSize(5);
    scope.setXPosition(0);
    scope.setYPosition(0);
    scope.setZPosition(0);
    scope.setAngle(0);
    data.setScope(scope);
    data.setTarget(0);
    return data;
}

// For a curve {4, 2} the blocks are (4, 2), (-4, -2) and (4, 2). An sx that the project doesn't
// have yet is added with an otherwise default signal.
void setIpCurve(PData& data, quint32 sx, const QVector<float>& curve)
{
    // Three pauses of alternating sign and no drift stack to the curve itself.
    PSignal::Samples positive;
    PSignal::Samples negative;
    for (float value : curve) {
        positive.append({value, true});
        negative.append({-value, true});
    }
    // The map is changed as a copy and put back at the end; without that last call the project
    // would keep its old signal.
    PData::Signals signalMap = data.sxInputVoltageSignals();
    PSignal& signal = signalMap[sx];
    signal.setPauseSamplesBeginningsTimeStamps({0, 1000, 2000});
    signal.setPauseSamplesEnabled({positive, negative, positive});
    // Must follow the two setters, as it works on the blocks they store.
    signal.reconstructPauseSamples();
    data.setSxInputVoltageSignals(signalMap);
}

namespace {

// Makes one measuring step: current through a and b, read on several channels numbered from 0 in
// list order. The numbers agree with each other: 10 / 100 * 6.2831855 = 0.62831855. They are the
// same for each channel, whatever electrodes it uses, so they don't follow from the geometry.
SEriDataUnit step(Electrode a, Electrode b, const QList<std::tuple<int, Electrode, Electrode>>& channels)
{
    SInputEriDataUnit input;
    input.setAbx({a, b});
    ChannelsMaskedPairs pairs;
    SProcessedOutputEriDataUnit processed;
    processed.setAverageOutputCurrentPulseSample(100);
    processed.setAverageOutputVoltagePulseSample(50000);
    QMap<quint8, float> voltages;
    QMap<quint8, SCalculatedOutputEriDataSubUnit> calculated;
    ChannelSampleStacks pulses;
    for (int c = 0; c < channels.size(); ++c) {
        const auto& [mask, m, n] = channels.at(c);
        pairs.insert(quint8(c), {mask, {m, n}});
        voltages.insert(quint8(c), 10);
        SCalculatedOutputEriDataSubUnit values;
        values.setGeometricFactor(6.2831855F);
        values.setResistivity(0.62831855F);
        values.setCoefficientOfVariation(1);
        calculated.insert(quint8(c), values);
        // Three pulses of alternating sign, each with the magnitude 10 that is also stored as the
        // channel's average. The three start times below belong to them.
        pulses.insert(quint8(c), {{10, 10}, {-10, -10}, {10, 10}});
    }
    input.setCgmnx(pairs);
    processed.setChannelsAverageInputVoltagePulseSamples(voltages);
    SCalculatedOutputEriDataUnit calculatedUnit;
    calculatedUnit.setChannelsCalculatedOutputEriDataSubUnits(calculated);
    SRawOutputEriDataUnit raw;
    raw.setPulseSamplesBeginningsTimeStamps({0, 1000, 2000});
    raw.setOutputVoltagePulseSamples({{50000}, {-50000}, {50000}});
    raw.setChannelsInputVoltagePulseSamples(pulses);
    SOutputEriDataUnit output;
    output.setTimeStamp(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    output.setRawOutputEriDataUnit(raw);
    output.setProcessedOutputEriDataUnit(processed);
    output.setCalculatedOutputEriDataUnit(calculatedUnit);
    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    unit.setOutputEriDataUnit(output);
    return unit;
}

} // namespace

// `groups` sets the names alone; the steps and their channel masks stay the same whatever it
// holds.
SEriData measuredSession(const QMap<quint8, QString>& groups)
{
    SEriDataInfo info;
    QMap<quint8, QVector3D> electrodes;
    for (quint8 number = 1; number <= 8; ++number)
        electrodes.insert(number, QVector3D(number - 1, 0, 0));
    info.setHubsElectrodesPositions({{0, electrodes}});
    info.setGroupsNames(groups);
    SEriSettings settings;
    settings.setSixtySamplesPerSecond(true);
    settings.setPulseDelay(40);
    info.setEriSettings(settings);
    info.setInstrumentName("Dunel");
    SEriData data;
    data.setEriDataInfo(info);
    const Electrode e1(0, 1), e2(0, 2), e3(0, 3), e4(0, 4), e5(0, 5), e6(0, 6);
    // The first step has two channels with one mask bit each, the second a single channel with
    // both bits set.
    data.setOutputEriData({step(e1, e4, {{0b01, e2, e3}, {0b10, e5, e6}}), step(e2, e5, {{0b11, e3, e4}})});
    return data;
}

SEriSettings measuredSettings(bool sixtySamplesPerSecond, bool external)
{
    SEriSettings settings;
    settings.setSixtySamplesPerSecond(sixtySamplesPerSecond);
    settings.setPulseDelay(40);
    settings.setPulseSamples(10);
    settings.setPauseDelay(20);
    settings.setPauseSamples(7);
    // Stored in thousandths: 48000 stands for 48 V.
    settings.setOutputVoltage(48000);
    settings.setMaximumOutputPower(250000000);
    settings.setMinimumStackings(2);
    settings.setMaximumStackings(4);
    settings.setCoefficientOfVariation(0.5F);
    settings.setKr7700t(external);
    return settings;
}
