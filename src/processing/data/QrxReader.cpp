/*
 * Parses a little-endian field-data file in one pass and builds a session from it. readQrx()
 * checks the header, reads the records and drops those whose flag is 0, then checks each remaining
 * quadripole and has unitOf() turn it into a complete data unit, with placeOf() giving the
 * electrode positions. The session is written only at the end, so that a refusal at any point
 * leaves the caller's data untouched.
 */
#include "processing/data/QrxReader.h"

#include "core/Numeric.h"
#include "session/data/eri/SEriData.h"

#include <QDataStream>
#include <QDateTime>

#include <array>

namespace {

// The reads and skips in readQrx() add up to this size: 1 + 4 + 253 + 1 + 1 + 3 + 4 + 68 = 335.
// The first record starts right behind it.
constexpr int headerSize = 335;
constexpr quint8 wideFormat = 122;   // 32-bit electrode fields
constexpr quint8 narrowFormat = 221; // 8-bit electrode fields
// A flag byte, four electrode fields and five 32-bit values: 1 + 16 + 20 = 37, and with 8-bit
// electrodes 1 + 4 + 20 = 25.
constexpr int wideRecordSize = 37;
constexpr int narrowRecordSize = 25;
constexpr std::array<float, 7> chargeabilityDivisors = {1, 60, 120, 200, 240, 320, 480};
constexpr quint8 remoteN = 49;
constexpr quint8 lastElectrode = 49;
constexpr float remoteDistance = 999999;
constexpr float voltageStep = 5000; // mV

// The values are still the raw integers of the file; unitOf() scales them. readQrx() fills the
// electrodes by position in the file's order, so the fields must not be reordered.
struct Record
{
    quint8 a;
    quint8 m;
    quint8 n;
    quint8 b;
    quint32 chargeability;
    quint32 voltage;   ///< uV
    quint32 current;   ///< uA
    quint32 variation; ///< Thousandths of a percent.
};

QVector3D placeOf(quint8 electrode, float spacing)
{
    if (electrode == 0)
        return {-remoteDistance, 0, 0};
    if (electrode == lastElectrode)
        return {remoteDistance, 0, 0};
    // Electrode 1 is the zero of the line: with a spacing of 5 m, electrode 3 lies at 10 m.
    return {float(electrode - 1) * spacing, 0, 0};
}

SEriDataUnit unitOf(const Record& record, float divisor, float outputVoltage, float spacing,
                    const QDateTime& timeStamp)
{
    const float i = float(record.current) / 1000;
    const float u = float(record.voltage) / 1000;
    const float m = float(record.chargeability) / divisor;
    const float v = float(record.variation) / 1000;
    const Electrode a(0, record.a);
    const Electrode b(0, record.b);
    const Electrode mElectrode(0, record.m);
    const Electrode n(0, record.n);

    SInputEriDataUnit input;
    input.setAbx({a, b});
    // The one channel has the key 0; the maps of voltages and results below use the same key.
    input.setCgmnx({{0, {1, {mElectrode, n}}}});

    // The pause samples follow the sign of their cycle's pulse, so that the decay curve made of them gives
    // the chargeability back.
    const float decay = m * u / 1000;
    SRawOutputEriDataUnit raw;
    // Three cycles are the fewest for which PSignal's stacking gives a curve. Pulses and pauses
    // take turns every 100 ms, and the pulses alternate in polarity.
    raw.setCycles(3);
    raw.setPulseSamples(1);
    raw.setPauseSamples(1);
    raw.setPulseSamplesBeginningsTimeStamps({0, 200, 400});
    raw.setPauseSamplesBeginningsTimeStamps({100, 300, 500});
    raw.setOutputCurrentPulseSamples({{i}, {-i}, {i}});
    raw.setOutputCurrentPauseSamples({{0}, {0}, {0}});
    raw.setOutputVoltagePulseSamples({{outputVoltage}, {-outputVoltage}, {outputVoltage}});
    raw.setOutputVoltagePauseSamples({{0}, {0}, {0}});
    raw.setChannelsInputVoltagePulseSamples({{0, {{u}, {-u}, {u}}}});
    // With m = 10 and u = 500 mV, the decay is 5 mV.
    raw.setChannelsInputVoltagePauseSamples({{0, {{decay}, {-decay}, {decay}}}});

    SProcessedOutputEriDataUnit processed;
    processed.setAverageOutputCurrentPulseSample(i);
    processed.setAverageOutputVoltagePulseSample(outputVoltage);
    processed.setChannelsAverageInputVoltagePulseSamples({{0, u}});

    const float k = geometricFactor(placeOf(record.a, spacing), placeOf(record.b, spacing),
                                    placeOf(record.m, spacing), placeOf(record.n, spacing));
    SCalculatedOutputEriDataSubUnit values;
    values.setGeometricFactor(k);
    values.setResistivity(k * u / i);
    values.setChargeability(m);
    values.setCoefficientOfVariation(v);
    SCalculatedOutputEriDataUnit calculated;
    calculated.setChannelsCalculatedOutputEriDataSubUnits({{0, values}});

    SOutputEriDataUnit output;
    output.setTimeStamp(timeStamp);
    output.setRawOutputEriDataUnit(raw);
    output.setProcessedOutputEriDataUnit(processed);
    output.setCalculatedOutputEriDataUnit(calculated);

    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    unit.setOutputEriDataUnit(output);
    return unit;
}

} // namespace

bool readQrx(const QByteArray& bytes, const QString& fileName, SEriData* eriData)
{
    if (bytes.size() < headerSize)
        return false;
    QDataStream stream(bytes);
    // QDataStream reads big-endian unless told otherwise.
    stream.setByteOrder(QDataStream::LittleEndian);

    quint8 format = 0;
    quint32 count = 0;
    stream >> format >> count;
    if ((format != wideFormat && format != narrowFormat) || count == 0)
        return false;
    stream.skipRawData(253);
    quint8 divisorIndex = 0;
    quint8 step = 0;
    quint32 spacingMillimetres = 0;
    stream >> divisorIndex >> step;
    stream.skipRawData(3);
    stream >> spacingMillimetres;
    stream.skipRawData(68);
    if (divisorIndex >= chargeabilityDivisors.size())
        return false;
    const float spacing = float(spacingMillimetres) / 1000;

    // Only whole records count: a count larger than the file is taken as the records that are there.
    const bool wide = format == wideFormat;
    // The integer division drops a cut-off last record: 60 bytes after the header hold two narrow
    // records.
    const qint64 present = (bytes.size() - headerSize) / (wide ? wideRecordSize : narrowRecordSize);
    const qint64 records = std::min<qint64>(count, present);
    QVector<Record> kept;
    for (qint64 index = 0; index < records; ++index) {
        quint8 flag = 0;
        quint32 electrodes[4] = {};
        stream >> flag;
        for (quint32& electrode : electrodes) {
            if (wide) {
                stream >> electrode;
            } else {
                quint8 narrow = 0;
                stream >> narrow;
                electrode = narrow;
            }
        }
        Record record{quint8(electrodes[0]),
                      quint8(electrodes[1]),
                      quint8(electrodes[2]),
                      quint8(electrodes[3]),
                      0,
                      0,
                      0,
                      0};
        quint32 unused = 0;
        // The fifth value is not kept but must be read, or the next record would start four bytes
        // early.
        stream >> record.chargeability >> record.voltage >> record.current >> record.variation >> unused;
        if (flag != 0)
            kept << record;
    }

    const float divisor = chargeabilityDivisors.at(divisorIndex);
    const float outputVoltage = float(step) * voltageStep;
    QDateTime timeStamp = QDateTime::currentDateTime();
    QMap<quint8, QVector3D> used;
    QList<SEriDataUnit> units;
    for (Record& record : kept) {
        // An N of 0 moves to the remote place on the positive side, so that it does not coincide
        // with another electrode 0 on the negative side.
        if (record.n == 0)
            record.n = remoteN;
        const quint8 numbers[] = {record.a, record.b, record.m, record.n};
        for (int i = 0; i < 4; ++i) {
            if (numbers[i] > lastElectrode)
                return false;
            // Two equal numbers refuse the whole file, not just the record. That includes an N
            // turned into 49 beside another electrode 49.
            for (int j = i + 1; j < 4; ++j) {
                if (numbers[i] == numbers[j])
                    return false;
            }
            used.insert(numbers[i], placeOf(numbers[i], spacing));
        }
        // The times are made up from the moment of reading, one second further for each record, so
        // that they ascend in file order.
        timeStamp = timeStamp.addSecs(1);
        units << unitOf(record, divisor, outputVoltage, spacing, timeStamp);
    }

    SEriDataInfo info;
    info.setInstrumentName("Mivel");
    info.setHubsElectrodesPositions({{0, used}});
    info.setGroupsNames({{0, fileName}});
    eriData->setOutputEriData(units);
    eriData->setEriDataInfo(info);
    return true;
}
