/*
 * Pins the stored form of an SP session byte by byte and checks what reading does with whole,
 * partial and cut images. The fixtures build one session through setters, and the byte constants
 * spell the same session from the innermost unit outwards. The constants are initialised in the
 * order they are written, so one that uses another must stay below it. A changed fixture value
 * needs the same change in its bytes.
 */
#include "SessionBytes.h"
#include "core/storage/Streams.h"
#include "session/data/sp/SSpData.h"

#include <gtest/gtest.h>

namespace {

const QDateTime measuredAt(QDate(2024, 5, 1), QTime(10, 0));

QGeoPositionInfo fix()
{
    return QGeoPositionInfo(QGeoCoordinate(55.75, 37.5, 120), measuredAt);
}

SInputSpDataUnit pairOnChannel0()
{
    SInputSpDataUnit input;
    input.setCgmnx({{0, {1, {Electrode(0, 1), Electrode(0, 2)}}}});
    return input;
}

// Passing noFocus skips the setter, so the result keeps the focus it was built with, which the
// stored image shows as -1.
SOutputSpDataSubUnit channelResult(const QVector<float>& samples, float average, float focus)
{
    SOutputSpDataSubUnit result;
    result.setInputVoltageSamples(samples);
    result.setAverageInputVoltage(average);
    if (focus != SOutputSpDataSubUnit::noFocus)
        result.setLocalFocus(focus);
    return result;
}

// One scheduled unit and a measured copy of it: the copy keeps the input and becomes an output
// once setOutputSpDataUnit is called. Channel 0 has no focus and channel 2 has one, so both cases
// reach the image.
SSpData onePassSession()
{
    SSpDataUnit scheduled;
    scheduled.setInputSpDataUnit(pairOnChannel0());

    SOutputSpDataUnit output;
    output.setTimeStamp(measuredAt);
    output.setChannelsOutputSpDataSubUnits(
        {{0, channelResult({1.5F, -2}, -0.25F, SOutputSpDataSubUnit::noFocus)},
         {2, channelResult({4}, 4, 7.5F)}});
    SSpDataUnit measured = scheduled;
    measured.setOutputSpDataUnit(output);

    SSpDataInfo info;
    info.setInstrumentName("Anvik");
    info.setScheduleFileName("b.spsch");
    info.setHubsElectrodesResistances({{0, {{1, 120.5F}}}});
    info.setErrorRecords({{"Overload", {"r1", "r2"}}});
    info.setGeoPosition(fix());

    SSpData data;
    data.setInputSpData({scheduled});
    data.setOutputSpData({measured});
    data.setSpDataInfo(info);
    return data;
}

// One channel: key 00, then the 1 in four bytes, then two bytes per electrode, so Electrode(0, 2)
// is 0002.
const QByteArray inputBytes =
    memberMapBytes({{"m_cgmnx", imageVariant(hex("00000001 00 00000001 0001 0002"))}});

// Channel 2 comes before channel 0 because maps are written from the highest key down, member
// names included. Floats are widened to eight-byte doubles: 1.5 is 3FF8000000000000, and the
// missing focus of channel 0 is -1, BFF0000000000000. The time 10:00 is 36,000,000 ms, 02255100 in
// hex.
const QByteArray outputBytes = memberMapBytes({
    // Local date and time: Julian day, milliseconds since midnight, 0 for local time.
    {"m_timeStamp", imageVariant(hex("0000000000258B10 02255100 00"))},
    {"m_channelsOutputSpDataSubUnits",
     imageVariant(
         countBytes(2) + hex("02") +
         memberMapBytes({
             {"m_localFocus", floatVariant("401E000000000000")},
             {"m_inputVoltageSamples", imageVariant(hex("00000001 4010000000000000"))},
             {"m_averageInputVoltage", floatVariant("4010000000000000")},
         }) +
         hex("00") +
         memberMapBytes({
             {"m_localFocus", floatVariant("BFF0000000000000")},
             {"m_inputVoltageSamples", imageVariant(hex("00000002 3FF8000000000000 C000000000000000"))},
             {"m_averageInputVoltage", floatVariant("BFD0000000000000")},
         }))},
});

// A unit without a result has no m_outputSpDataUnit key at all, not an empty one.
const QByteArray scheduledBytes = memberMapBytes({
    {"m_output", boolVariant(false)},
    {"m_inputSpDataUnit", imageVariant(inputBytes)},
});

const QByteArray measuredBytes = memberMapBytes({
    {"m_outputSpDataUnit", imageVariant(outputBytes)},
    {"m_output", boolVariant(true)},
    {"m_inputSpDataUnit", imageVariant(inputBytes)},
});

// The position and m_eriSettings come from toImage, so this constant pins where they stand but not
// their inner layout. The resistance entry reads: one hub, hub 0, one electrode, electrode 1,
// 120.5 as a double.
const QByteArray infoBytes = memberMapBytes({
    {"m_scheduleFileName", stringVariant("b.spsch")},
    {"m_instrumentName", stringVariant("Anvik")},
    {"m_hubsElectrodesResistances", imageVariant(hex("00000001 00 00000001 01 405E200000000000"))},
    {"m_geoPosition", imageVariant(toImage(fix()))},
    {"m_errorRecords", imageVariant(countBytes(1) + stringBytes("Overload") + stringListBytes({"r1", "r2"}))},
    {"m_eriSettings", imageVariant(toImage(SEriSettings()))},
});

const QByteArray sessionBytes = memberMapBytes({
    {"m_spDataInfo", imageVariant(infoBytes)},
    {"m_outputSpData", imageVariant(countBytes(1) + measuredBytes)},
    {"m_inputSpData", imageVariant(countBytes(1) + scheduledBytes)},
});

} // namespace

TEST(SpData, SessionIsPinnedAndReadsBackWhole)
{
    EXPECT_EQ(toImage(onePassSession()), sessionBytes);

    SSpData loaded;
    ASSERT_TRUE(fromImage(sessionBytes, loaded));
    ASSERT_EQ(loaded.inputSpData().size(), 1);
    EXPECT_FALSE(loaded.inputSpData()[0].isOutput());
    EXPECT_EQ(loaded.inputSpData()[0].inputSpDataUnit().cgmnx(), pairOnChannel0().cgmnx());
    ASSERT_EQ(loaded.outputSpData().size(), 1);
    const SSpDataUnit& measured = loaded.outputSpData()[0];
    EXPECT_TRUE(measured.isOutput());
    EXPECT_EQ(measured.outputSpDataUnit().timeStamp(), measuredAt);
    const auto& channels = measured.outputSpDataUnit().channelsOutputSpDataSubUnits();
    ASSERT_EQ(channels.keys(), (QList<quint8>{0, 2}));
    EXPECT_EQ(channels[0].inputVoltageSamples(), (QVector<float>{1.5F, -2}));
    EXPECT_EQ(channels[0].averageInputVoltage(), -0.25F);
    EXPECT_EQ(channels[0].localFocus(), -1.0F);
    EXPECT_EQ(channels[2].localFocus(), 7.5F);

    const SSpDataInfo& info = loaded.spDataInfo();
    EXPECT_EQ(info.instrumentName(), "Anvik");
    EXPECT_EQ(info.scheduleFileName(), "b.spsch");
    EXPECT_EQ(info.hubsElectrodesResistances(), onePassSession().spDataInfo().hubsElectrodesResistances());
    EXPECT_EQ(info.errorRecords(), onePassSession().spDataInfo().errorRecords());
    EXPECT_EQ(info.geoPosition(), fix());
}

// The result stored beside m_output false is well formed, yet the unit must end up without it: a
// null time stamp and no channels.
TEST(SpData, AnUnmeasuredUnitIgnoresAStoredResult)
{
    SSpDataUnit loaded;
    ASSERT_TRUE(fromImage(memberMapBytes({
                              {"m_outputSpDataUnit", imageVariant(outputBytes)},
                              {"m_output", boolVariant(false)},
                              {"m_inputSpDataUnit", imageVariant(inputBytes)},
                          }),
                          loaded));
    EXPECT_FALSE(loaded.isOutput());
    EXPECT_TRUE(loaded.outputSpDataUnit().timeStamp().isNull());
    EXPECT_TRUE(loaded.outputSpDataUnit().channelsOutputSpDataSubUnits().isEmpty());
}

// An absent m_localFocus reads as 0, unlike the -1 that is written for a result without a focus.
TEST(SpData, AChannelResultWithoutAFocusHasFocusZero)
{
    SOutputSpDataSubUnit loaded;
    ASSERT_TRUE(
        fromImage(memberMapBytes({{"m_averageInputVoltage", floatVariant("4010000000000000")}}), loaded));
    EXPECT_EQ(loaded.localFocus(), 0.0F);
    EXPECT_EQ(loaded.averageInputVoltage(), 4.0F);
}

// The lambda names what must still be empty after a failed read; a reader that filled the document
// before it found the cut would fail here.
TEST(SpData, ACutSessionFileIsCorruptedAndNotUsed)
{
    expectCutFilesCorrupted<SSpData>(writeSpSession, readSpSession, "@SPPSession#", onePassSession(),
                                     sessionBytes, [](const SSpData& data) {
                                         return data.inputSpData().isEmpty() &&
                                                data.outputSpData().isEmpty() &&
                                                data.spDataInfo().instrumentName().isEmpty();
                                     });
}
