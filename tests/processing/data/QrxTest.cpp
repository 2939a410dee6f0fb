/*
 * Checks readQrx on files built byte by byte in memory. qrx() writes a header of 335 bytes and
 * then the records, with wide or narrow electrode fields, and the tests compare the resulting
 * SEriData with values that can be worked out from the record. Kept records become one unit each,
 * skipped ones leave no trace, and a refused file leaves the target object unchanged.
 */
#include "processing/data/QrxReader.h"
#include "session/data/eri/SEriData.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One record in the order its fields are written: M and N stand between A and B.
struct QrxRecord
{
    quint8 flag;
    quint32 a;
    quint32 m;
    quint32 n;
    quint32 b;
    quint32 chargeability;
    quint32 voltage;
    quint32 current;
    quint32 variation;
};

// The type of the argument decides how many bytes are written, so callers must pass exactly the
// width of the field.
template <class T>
void append(QByteArray& bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A file of format 122 (or 221 when narrow) with 1 m spacing, divisor index 1 (60) and 10 V steps of 5 V.
QByteArray qrx(const QList<QrxRecord>& records, bool narrow = false, quint32 count = 0, quint8 divisor = 1)
{
    QByteArray bytes;
    append<quint8>(bytes, narrow ? 221 : 122);
    // A count of 0 means the true number of records; another value lets a test claim more than the
    // file holds.
    append<quint32>(bytes, count ? count : quint32(records.size()));
    bytes += QByteArray(253, '\0');
    append<quint8>(bytes, divisor);
    append<quint8>(bytes, 10);
    bytes += QByteArray(3, '\0');
    append<quint32>(bytes, 1000);
    bytes += QByteArray(68, '\0');
    for (const QrxRecord& record : records) {
        append(bytes, record.flag);
        // An electrode takes four bytes in the wide format and one in the narrow, so a record is 1
        // + 16 + 20 = 37 or 1 + 4 + 20 = 25 bytes long.
        for (quint32 electrode : {record.a, record.m, record.n, record.b}) {
            if (narrow)
                append(bytes, quint8(electrode));
            else
                append(bytes, electrode);
        }
        // The last field is always 0. It has to be 0U, since the elements of a braced list in a
        // range-for must share one type.
        for (quint32 value : {record.chargeability, record.voltage, record.current, record.variation, 0U})
            append(bytes, value);
    }
    return bytes;
}

// Traced through the reader: chargeability 600 / 60 = 10, voltage 25000 / 1000 = 25 mV, current
// 100000 / 1000 = 100 mA and variation 1500 / 1000 = 1.5.
const QrxRecord wenner{1, 1, 2, 3, 4, 600, 25000, 100000, 1500};

} // namespace

TEST(Qrx, ReadsKeptRecordsAsMeasuredUnits)
{
    SEriData data;
    // Flag 0 marks a record to leave out; its electrodes 5 to 8 must not show up among the
    // positions either.
    const QrxRecord skipped{0, 5, 6, 7, 8, 0, 0, 0, 0};
    // 257 is 0x101, whose low byte is 1. N and B are 0, which stands for a remote electrode, and
    // the current is 0.
    const QrxRecord pole{1, 257, 2, 0, 0, 0, 1000, 0, 0};
    ASSERT_TRUE(readQrx(qrx({wenner, skipped, pole}), "Line.qrx", &data));

    const SEriDataInfo& info = data.eriDataInfo();
    EXPECT_EQ(info.instrumentName(), "Mivel");
    EXPECT_EQ(info.groupsNames(), (QMap<quint8, QString>{{0, "Line.qrx"}}));
    EXPECT_EQ(info.hubsElectrodesPositions().value(0).keys(), (QList<quint8>{0, 1, 2, 3, 4, 49}));
    EXPECT_EQ(info.hubsElectrodesPositions().value(0).value(49), QVector3D(999999, 0, 0));
    EXPECT_EQ(info.hubsElectrodesPositions().value(0).value(4), QVector3D(3, 0, 0));

    ASSERT_EQ(data.outputEriData().size(), 2);
    const SEriDataUnit& first = data.outputEriData().first();
    EXPECT_EQ(first.inputEriDataUnit().abx(), (ElectrodePair{Electrode(0, 1), Electrode(0, 4)}));
    // The single channel has mask 1, which puts it into group 0, the group named after the file.
    EXPECT_EQ(first.inputEriDataUnit().cgmnx().value(0),
              qMakePair(1, ElectrodePair{Electrode(0, 2), Electrode(0, 3)}));
    const SOutputEriDataUnit& output = first.outputEriDataUnit();
    EXPECT_EQ(output.processedOutputEriDataUnit().averageOutputCurrentPulseSample(), 100);
    EXPECT_EQ(output.processedOutputEriDataUnit().averageOutputVoltagePulseSample(), 50000);
    const SCalculatedOutputEriDataSubUnit values =
        output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits().value(0);
    EXPECT_FLOAT_EQ(values.geometricFactor(), 6.2831855F);
    // 2 pi * 25 / 100 is about 1.57.
    EXPECT_FLOAT_EQ(values.resistivity(), 6.2831855F * 25 / 100);
    EXPECT_EQ(values.chargeability(), 10);
    EXPECT_EQ(values.coefficientOfVariation(), 1.5F);
    // The pauses follow their pulses' signs.
    EXPECT_EQ(output.rawOutputEriDataUnit().channelsInputVoltagePauseSamples().value(0),
              (SampleStacks{{0.25F}, {-0.25F}, {0.25F}}));

    // The remote N is 49, the remote B 0; a 32-bit field counts by its low byte; no current is no error.
    const SEriDataUnit& second = data.outputEriData().last();
    EXPECT_EQ(second.inputEriDataUnit().abx().first, Electrode(0, 1));
    EXPECT_EQ(second.inputEriDataUnit().cgmnx().value(0).second.second, Electrode(0, 49));
    EXPECT_TRUE(std::isinf(second.outputEriDataUnit()
                               .calculatedOutputEriDataUnit()
                               .channelsCalculatedOutputEriDataSubUnits()
                               .value(0)
                               .resistivity()));
    // Kept records are spaced one second apart; the skipped one between them takes no second.
    EXPECT_EQ(first.outputEriDataUnit().timeStamp().secsTo(second.outputEriDataUnit().timeStamp()), 1);
}

TEST(Qrx, NarrowRecordsAndAllSkipped)
{
    SEriData data;
    ASSERT_TRUE(readQrx(qrx({wenner}, true), "n.qrx", &data));
    EXPECT_EQ(data.outputEriData().size(), 1);
    // Reading into the same object replaces the unit of the file before. A file with all records
    // skipped still counts as read, but has neither units nor positions, remote ones included.
    ASSERT_TRUE(readQrx(qrx({{0, 1, 2, 3, 4, 0, 0, 0, 0}}), "empty.qrx", &data));
    EXPECT_TRUE(data.outputEriData().isEmpty());
    EXPECT_TRUE(data.eriDataInfo().hubsElectrodesPositions().value(0).isEmpty());
}

TEST(Qrx, RefusesWhatIsNotASoundFile)
{
    QByteArray wrongFormat = qrx({wenner});
    wrongFormat[0] = 7;
    // Besides the commented cases: nothing at all, a header one byte short of its 335, an unknown
    // format number, and a sound header without records.
    const QByteArray refused[] = {
        QByteArray(),
        qrx({wenner}).left(334),
        wrongFormat,
        qrx({}, false, 0),
        qrx({{1, 0, 2, 3, 0, 0, 0, 0, 0}}),  // A and B both remote
        qrx({{1, 1, 2, 50, 4, 0, 0, 0, 0}}), // beyond the line
        qrx({wenner}, false, 0, 7),          // no such divisor
    };
    SEriData untouched;
    untouched.setEriDataInfo([] {
        SEriDataInfo info;
        info.setInstrumentName("kept");
        return info;
    }());
    for (const QByteArray& bytes : refused) {
        EXPECT_FALSE(readQrx(bytes, "x.qrx", &untouched)) << bytes.size();
        EXPECT_EQ(untouched.eriDataInfo().instrumentName(), "kept");
    }
}

TEST(Qrx, ACountBeyondTheFileReadsTheWholeRecordsOnly)
{
    SEriData data;
    // Two records make 335 + 74 = 409 bytes; without the last 5, 69 remain after the header,
    // enough for one record of 37. The claimed count times 37 does not fit 32 bits, so the size
    // must not be computed that way.
    const QByteArray cut = qrx({wenner, wenner}, false, 0xFFFFFFFF).chopped(5);
    ASSERT_TRUE(readQrx(cut, "cut.qrx", &data));
    EXPECT_EQ(data.outputEriData().size(), 1);
}
