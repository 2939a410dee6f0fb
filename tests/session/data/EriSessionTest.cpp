/*
 * Pins the byte layout of the session file and the rules for reading it back. smallSession()
 * builds a session through setters while smallSessionFile() assembles the same content byte by
 * byte, so a change to one needs the matching change to the other. The tests go either through
 * writeEriSession and readEriSession on disk or through toImage and fromImage in memory. They
 * compare images to compare whole objects, and cover cut files, failed writes, absent keys, older
 * keys and results rebuilt on reading.
 */
#include "EriBytes.h"
#include "core/Constants.h"
#include "session/data/eri/SEriData.h"
#include "support/Bytes.h"
#include "support/Sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QString sessionPath = QStringLiteral("sessions/a.erises");

SInputEriDataUnit wennerStep()
{
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, 1), Electrode(0, 4)});
    input.setCgmnx({{0, {1, {Electrode(0, 2), Electrode(0, 3)}}}});
    return input;
}

/// One sample of each kind, set by hand so that every part has something to store.
SOutputEriDataUnit smallOutput()
{
    // The numbers in this unit, such as -1.5, 0.25 and 12.5, are exact in binary. Floats are
    // stored as doubles, so a value like 0.1 would widen to digits that are awkward to write in
    // the expected bytes.
    SRawOutputEriDataUnit raw;
    raw.setCycles(1);
    raw.setPulseSamples(1);
    raw.setPulseSamplesBeginningsTimeStamps({5});
    raw.setOutputCurrentPulseSamples({{100}});
    raw.setChannelsInputVoltagePulseSamples({{2, {{-1.5}}}});

    SProcessedOutputEriDataUnit processed;
    // Three averages are left unset on purpose: the expected bytes show them stored as FLT_MAX,
    // not as 0.
    processed.setCycles(1);
    processed.setAverageOutputCurrentPulseSample(100);
    processed.setChannelsAverageInputVoltagePulseSamples({{2, -1.5}});

    SCalculatedOutputEriDataSubUnit results;
    results.setGeometricFactor(2);
    results.setResistivity(0.25);
    results.setCoefficientOfVariation(0);
    SCalculatedOutputEriDataUnit calculated;
    calculated.setChannelsCalculatedOutputEriDataSubUnits({{2, results}});

    SDynamicOutputEriDataUnit dynamic;
    dynamic.setChannelsDecayInputVoltagePauseSamples({{2, {0.5}}});

    SOutputEriDataUnit output;
    output.setTimeStamp(QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
    output.setLocation(12.5);
    output.setRawOutputEriDataUnit(raw);
    output.setProcessedOutputEriDataUnit(processed);
    output.setCalculatedOutputEriDataUnit(calculated);
    output.setDynamicOutputEriDataUnit(dynamic);
    return output;
}

SEriData smallSession()
{
    SEriDataUnit pending;
    pending.setInputEriDataUnit(wennerStep());
    // Copied before the output is set, so both units share the input while pending keeps its flag
    // at false. Setting an output is what turns the flag on.
    SEriDataUnit measured = pending;
    measured.setOutputEriDataUnit(smallOutput());

    SEriSettings settings;
    settings.setPulseSamples(3);
    settings.setCoefficientOfVariation(0.5);
    SEriDataInfo info;
    info.setInstrumentName(anvikModelName);
    info.setScheduleFileName("a.erisch");
    info.setEriSettings(settings);
    info.setHubsElectrodesPositions({{0, {{1, {0.5, 0, 0}}}}});
    info.setHubsElectrodesResistances({{0, {{1, 1234.5}}}});
    // The trailing space is deliberate: it shows that names are stored and read without trimming.
    info.setGroupsNames({{0, "g "}});
    info.setErrorRecords({{"Time-out", {"r1"}}});

    SEriData data;
    data.setInputEriData({pending});
    data.appendOutputEriDataUnit(measured);
    data.setEriDataInfo(info);
    return data;
}

const char* const zeroDouble = "0000000000000000";
// FLT_MAX, the largest float and the mark for no value, widened to a double. It is not the largest
// double, so the low bytes are zero.
const char* const fltMax = "47EFFFFFE0000000";
// An empty map or list is still written, as an image that holds a count of zero; its key is not
// left out.
const QByteArray emptyImage = imageVariant(countBytes(0));

QByteArray inputBytes()
{
    // Here and in the builders below the keys stand in descending order, m_cgmnx before m_abx. The
    // comparison is byte for byte, so a new member has to be added at its sorted place.
    return memberMapBytes({
        {"m_cgmnx", imageVariant(hex("00000001 00 00000001 0002 0003"))},
        {"m_abx", imageVariant(hex("0001 0004"))},
    });
}

QByteArray outputBytes()
{
    // Containers nest as count then content. The input voltages read as one channel, number 02,
    // one block, one sample, and then -1.5 as an 8-byte double.
    const QByteArray raw = memberMapBytes({
        {"m_pulseSamplesBeginningsTimeStamps", imageVariant(hex("00000001 00000005"))},
        {"m_pulseSamples", intVariant(1)},
        {"m_pauseSamplesBeginningsTimeStamps", emptyImage},
        {"m_pauseSamples", intVariant(0)},
        {"m_outputVoltagePulseSamples", emptyImage},
        {"m_outputVoltagePauseSamples", emptyImage},
        {"m_outputCurrentPulseSamples", imageVariant(hex("00000001 00000001 4059000000000000"))},
        {"m_outputCurrentPauseSamples", emptyImage},
        {"m_cycles", intVariant(1)},
        {"m_channelsInputVoltagePulseSamples",
         imageVariant(hex("00000001 02 00000001 00000001 BFF8000000000000"))},
        {"m_channelsInputVoltagePauseSamples", emptyImage},
    });
    // Stacks that were never filled become empty images, and the two values set by hand are the
    // channel average -1.5 and the current 100.
    const QByteArray processed = memberMapBytes({
        {"m_stackedOutputVoltagePulseSamples", emptyImage},
        {"m_stackedOutputVoltagePauseSamples", emptyImage},
        {"m_stackedOutputCurrentPulseSamples", emptyImage},
        {"m_stackedOutputCurrentPauseSamples", emptyImage},
        {"m_cycles", intVariant(1)},
        {"m_channelsStackedInputVoltagePulseSamples", emptyImage},
        {"m_channelsStackedInputVoltagePauseSamples", emptyImage},
        {"m_channelsAverageInputVoltagePulseSamples", imageVariant(hex("00000001 02 BFF8000000000000"))},
        {"m_channelsAverageInputVoltagePauseSamples", emptyImage},
        {"m_averageOutputVoltagePulseSample", floatVariant(fltMax)},
        {"m_averageOutputVoltagePauseSample", floatVariant(fltMax)},
        {"m_averageOutputCurrentPulseSample", floatVariant("4059000000000000")},
        {"m_averageOutputCurrentPauseSample", floatVariant(fltMax)},
    });
    // This map goes into its parent bare, right after the channel number, without the image
    // wrapper that a member value gets. The focus was never set and is stored as -1, and the
    // missing chargeability as FLT_MAX.
    const QByteArray results = memberMapBytes({
        {"m_resistivity", floatVariant("3FD0000000000000")},
        {"m_localFocus", floatVariant("BFF0000000000000")},
        {"m_geometricFactor", floatVariant("4000000000000000")},
        {"m_coefficientOfVariation", floatVariant(zeroDouble)},
        {"m_chargeability", floatVariant(fltMax)},
    });
    // The time stamp is a 64-bit Julian day, then milliseconds since midnight, 10:30 being
    // 37800000 or 0240C840, and a last byte 00 for local time. Longitude and latitude were not set
    // and are stored as 0.
    return memberMapBytes({
        {"m_timeStamp", imageVariant(hex("0000000000258DED 0240C840 00"))},
        {"m_rawOutputEriDataUnit", imageVariant(raw)},
        {"m_processedOutputEriDataUnit", imageVariant(processed)},
        {"m_longitude", floatVariant(zeroDouble)},
        {"m_location", floatVariant("4029000000000000")},
        {"m_latitude", floatVariant(zeroDouble)},
        {"m_dynamicOutputEriDataUnit",
         imageVariant(memberMapBytes({{"m_channelsDecayInputVoltagePauseSamples",
                                       imageVariant(hex("00000001 02 00000001 3FE0000000000000"))}}))},
        {"m_calculatedOutputEriDataUnit",
         imageVariant(memberMapBytes(
             {{"m_channelsCalculatedOutputEriDataSubUnits", imageVariant(hex("00000001 02") + results)}}))},
    });
}

QByteArray settingsBytes()
{
    // Only the pulse samples and the coefficient of variation, 0.5, were set in smallSession();
    // the other entries pin the defaults, which are zero or false.
    return memberMapBytes({
        {"m_sixtySamplesPerSecond", boolVariant(false)},
        {"m_selfPotentialSamples", intVariant(0)},
        {"m_pulseSamples", intVariant(3)},
        {"m_pulseDelay", intVariant(0)},
        {"m_pauseSamples", intVariant(0)},
        {"m_pauseDelay", intVariant(0)},
        {"m_outputVoltage", floatVariant(zeroDouble)},
        {"m_minimumStackings", intVariant(0)},
        {"m_maximumStackings", intVariant(0)},
        {"m_maximumOutputPower", floatVariant(zeroDouble)},
        {"m_kr7700t", boolVariant(false)},
        {"m_coefficientOfVariation", floatVariant("3FE0000000000000")},
    });
}

QByteArray infoBytes()
{
    // An invalid fix: no time, a coordinate of NaNs and no attributes.
    const QByteArray noFix =
        nullDateTimeBytes() + hex("7FF8000000000000 7FF8000000000000 7FF8000000000000") + countBytes(0);
    // The instrument name is spelled out rather than taken from anvikModelName, so changing that
    // constant, and with it what files contain, makes the test fail. Hub maps nest twice: hub
    // count, hub 00, electrode count, electrode 01, then the value, here 1234.5 for the
    // resistance.
    return memberMapBytes({
        {"m_scheduleFileName", stringVariant("a.erisch")},
        {"m_instrumentName", stringVariant("Anvik")},
        {"m_hubsElectrodesResistances", imageVariant(hex("00000001 00 00000001 01 40934A0000000000"))},
        {"m_hubsElectrodesPositions",
         imageVariant(hex("00000001 00 00000001 01 3FE0000000000000 0000000000000000 0000000000000000"))},
        {"m_groupsNames", imageVariant(countBytes(1) + hex("00") + stringBytes("g "))},
        {"m_geoPosition", imageVariant(noFix)},
        {"m_errorRecords",
         imageVariant(countBytes(1) + stringBytes("Time-out") + countBytes(1) + stringBytes("r1"))},
        {"m_eriSettings", imageVariant(settingsBytes())},
    });
}

QByteArray smallSessionFile()
{
    // A pending unit has no m_outputEriDataUnit entry at all; the false flag tells a reader not to
    // expect one.
    const QByteArray pending = memberMapBytes(
        {{"m_output", boolVariant(false)}, {"m_inputEriDataUnit", imageVariant(inputBytes())}});
    const QByteArray measured = memberMapBytes({{"m_outputEriDataUnit", imageVariant(outputBytes())},
                                                {"m_output", boolVariant(true)},
                                                {"m_inputEriDataUnit", imageVariant(inputBytes())}});
    // The magic string stands in front of the member map, not inside it, so the kind of file is
    // known before the map is read. List items follow their count directly, without a wrapper of
    // their own.
    return stringBytes("@EriSession#") + memberMapBytes({
                                             {"m_outputEriData", imageVariant(countBytes(1) + measured)},
                                             {"m_inputEriData", imageVariant(countBytes(1) + pending)},
                                             {"m_eriDataInfo", imageVariant(infoBytes())},
                                         });
}

/// So many samples that the measured list is read from the file in place.
SEriData longSession(int units)
{
    // Six blocks of 50 samples at 8 bytes take 2400 bytes per unit, so 200 units come to at least
    // 480000 bytes and 100 units to 240000. The size checks in the tests depend on these figures.
    SRawOutputEriDataUnit raw;
    raw.setCycles(6);
    raw.setChannelsInputVoltagePulseSamples(
        {{0, SampleStacks(QVector<QVector<float>>(6, QVector<float>(50, 1.25F)).toList())}});
    SOutputEriDataUnit output;
    output.setRawOutputEriDataUnit(raw);
    SEriDataUnit unit;
    unit.setOutputEriDataUnit(output);
    SEriData data;
    for (int i = 0; i < units; ++i)
        data.appendOutputEriDataUnit(unit);
    return data;
}

} // namespace

TEST(EriSession, TheFileOfASmallSession)
{
    ASSERT_TRUE(writeEriSession(sessionPath, smallSession()));
    // Comparing with hand-made bytes catches a layout change that the writer and the reader share,
    // which a round trip alone would miss.
    EXPECT_EQ(fileContent(sessionPath), smallSessionFile());

    SEriData read;
    ASSERT_TRUE(readEriSession(sessionPath, read));
    ASSERT_EQ(read.inputEriData().size(), 1);
    ASSERT_EQ(read.outputEriData().size(), 1);
    EXPECT_FALSE(read.inputEriData()[0].output());
    const SOutputEriDataUnit& output = read.outputEriData()[0].outputEriDataUnit();
    EXPECT_EQ(output.timeStamp(), QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
    EXPECT_EQ(output.timeStamp().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(read.eriDataInfo().hubsElectrodesResistances()[0][1], 1234.5F);
    EXPECT_EQ(read.eriDataInfo().groupsNames()[0], "g ");
    EXPECT_FALSE(read.eriDataInfo().geoPosition().isValid());
    // Images are compared instead of fields because the invalid position holds NaN, which would
    // not equal itself, while its bytes do match.
    EXPECT_EQ(toImage(read), toImage(smallSession()));
}

TEST(EriSession, ACutOrForeignFileIsCorruptedAndNothingOfItIsUsed)
{
    const QByteArray whole = smallSessionFile();
    SEriData data = smallSession();
    // The input list is emptied so that data differs from the file, which has one pending unit. If
    // a failed read stored even that first part, the comparison with before would show it.
    data.setInputEriData({});
    const QByteArray before = toImage(data);
    // Tries every length from 0 up to one byte short of the whole, so a cut may fall inside the
    // magic, a count, a key or a value. ASSERT stops at the first length that is accepted and
    // prints it.
    for (int size = 0; size < whole.size(); ++size) {
        makeFile("sessions/cut.erises", whole.left(size));
        ASSERT_EQ(readEriSession("sessions/cut.erises", data).error(), "File \"cut.erises\" is corrupted")
            << size;
    }
    // The body is intact and just the magic of the other session kind is put in front, so the
    // magic alone has to cause the rejection. A missing file, in contrast, reports the system's
    // own message.
    makeFile("sessions/crp.erises",
             stringBytes(crpSessionMagic) + whole.mid(stringBytes(eriSessionMagic).size()));
    EXPECT_EQ(readEriSession("sessions/crp.erises", data).error(), "File \"crp.erises\" is corrupted");
    EXPECT_EQ(readEriSession("sessions/none.erises", data).error(), "No such file or directory");
    EXPECT_EQ(toImage(data), before);
}

TEST(EriSession, ALongMeasuredListIsStreamedBothWays)
{
    const SEriData data = longSession(200);
    ASSERT_TRUE(writeEriSession(sessionPath, data));
    const QByteArray whole = fileContent(sessionPath);
    // Guards the premise of the test: were the file to become small, the list might no longer be
    // read in place and the checks below would pass without exercising that path.
    ASSERT_GT(whole.size(), 400 * 1024);

    SEriData read;
    ASSERT_TRUE(readEriSession(sessionPath, read));
    EXPECT_EQ(read.outputEriData().size(), 200);
    EXPECT_EQ(toImage(read), toImage(data));

    // Cut inside the in-place list and inside its last unit.
    SEriData untouched;
    // At half the size the cut falls among the measured units, long after reading has begun, and
    // the target must still be left empty.
    for (const int size : {whole.size() / 2, whole.size() - 100}) {
        makeFile("sessions/cut.erises", whole.left(size));
        EXPECT_EQ(readEriSession("sessions/cut.erises", untouched).error(),
                  "File \"cut.erises\" is corrupted");
    }
    EXPECT_TRUE(untouched.outputEriData().isEmpty());
}

TEST(EriSession, AFullDiskKeepsTheOldSession)
{
    ASSERT_TRUE(writeEriSession(sessionPath, smallSession()));
    {
        // Stands in for a full disk: 100 units need about 240000 bytes against a limit of 65536.
        // The inner block ends the limit's lifetime before the checks that follow.
        const FileSizeLimit limit(64 * 1024);
        EXPECT_EQ(writeEriSession(sessionPath, longSession(100)).error(), "File too large");
    }
    // The first session must survive byte for byte, so a failed write may not touch the target
    // file.
    EXPECT_EQ(fileContent(sessionPath), smallSessionFile());
    // Hidden files are listed as well, so that a leftover temporary file with a leading dot would
    // be noticed.
    EXPECT_EQ(QDir("sessions").entryList(QDir::Files | QDir::Hidden), QStringList{"a.erises"});
}

TEST(EriSession, AnEmptyMemberMapReadsAsDefaults)
{
    const QByteArray empty = countBytes(0);

    // Starts from filled objects rather than fresh ones, because only then does the test tell a
    // member that is reset from one that is left alone.
    SEriData data = smallSession();
    ASSERT_TRUE(fromImage(empty, data));
    EXPECT_TRUE(data.inputEriData().isEmpty());
    EXPECT_TRUE(data.outputEriData().isEmpty());
    EXPECT_TRUE(data.eriDataInfo().instrumentName().isEmpty());

    SEriDataUnit unit;
    unit.setOutputEriDataUnit(smallOutput());
    ASSERT_TRUE(fromImage(empty, unit));
    EXPECT_FALSE(unit.output());

    // Keys that are always read become zero; the optional ones keep what the unit held.
    SOutputEriDataUnit output = smallOutput();
    ASSERT_TRUE(fromImage(empty, output));
    EXPECT_TRUE(output.timeStamp().isNull());
    // The location and the decay have optional keys and survive, while the time stamp, raw,
    // processed and calculated parts are replaced. An absent average reads as 0, unlike an average
    // that was never set, which is stored as FLT_MAX.
    EXPECT_EQ(output.location(), 12.5F);
    EXPECT_EQ(output.processedOutputEriDataUnit().averageOutputCurrentPulseSample(), 0);
    EXPECT_TRUE(output.rawOutputEriDataUnit().channelsInputVoltagePulseSamples().isEmpty());
    EXPECT_TRUE(output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits().isEmpty());
    EXPECT_EQ(output.dynamicOutputEriDataUnit().channelsDecayInputVoltagePauseSamples().size(), 1);

    SCalculatedOutputEriDataSubUnit results;
    ASSERT_TRUE(fromImage(empty, results));
    EXPECT_EQ(results.resistivity(), 0);
    // The focus keeps the -1 it was constructed with, so an image without the key does not read as
    // a focus at depth 0.
    EXPECT_EQ(results.localFocus(), -1);

    SEriSettings settings;
    // Three non-zero values tell the two rules apart: the voltage and the self-potential samples
    // are kept, the pulse delay falls from 40 to 0.
    settings.setOutputVoltage(100000);
    settings.setSelfPotentialSamples(5);
    settings.setPulseDelay(40);
    ASSERT_TRUE(fromImage(empty, settings));
    EXPECT_EQ(settings.outputVoltage(), 100000);
    EXPECT_EQ(settings.selfPotentialSamples(), 5);
    EXPECT_EQ(settings.pulseDelay(), 0);
    EXPECT_FALSE(settings.isValid());
}

TEST(EriSession, OlderKeysWinAndAreWrittenBackInTheCurrentForm)
{
    // Both generations of keys are present with different electrodes, so the result shows which
    // one was taken. The older m_ab and m_cgmn hold one byte per electrode and no hub: 05 09
    // becomes electrodes 5 and 9 on hub 0, and the 0101 0102 of m_abx is ignored.
    const QByteArray older = memberMapBytes({
        {"m_cgmnx", imageVariant(hex("00000001 05 00000001 0102 0103"))},
        {"m_cgmn", imageVariant(hex("00000001 02 00000001 04 05"))},
        {"m_abx", imageVariant(hex("0101 0102"))},
        {"m_ab", imageVariant(hex("05 09"))},
    });
    SInputEriDataUnit input;
    ASSERT_TRUE(fromImage(older, input));
    EXPECT_EQ(input.abx(), ElectrodePair(Electrode(0, 5), Electrode(0, 9)));
    EXPECT_EQ(input.cgmnx(), (ChannelsMaskedPairs{{2, {1, {Electrode(0, 4), Electrode(0, 5)}}}}));
    // Writing produces the two-byte form under the newer keys alone, so 05 09 turns into 0005 0009
    // and the older keys disappear.
    EXPECT_EQ(toImage(input),
              memberMapBytes({{"m_cgmnx", imageVariant(hex("00000001 02 00000001 0004 0005"))},
                              {"m_abx", imageVariant(hex("0005 0009"))}}));

    // The same rule for the hub tables: the older positions, electrode 3 at 1 m, replace the entry
    // for hub 1 completely instead of being merged with it. The resistances come with the older
    // key alone and land on hub 0 as well.
    const QByteArray olderInfo = memberMapBytes({
        {"m_hubsElectrodesPositions",
         imageVariant(hex("00000001 01 00000001 01 3FF0000000000000 0000000000000000 0000000000000000"))},
        {"m_electrodesResistances", imageVariant(hex("00000001 07 40974C0000000000"))},
        {"m_electrodesPositions",
         imageVariant(hex("00000001 03 3FF0000000000000 0000000000000000 0000000000000000"))},
    });
    SEriDataInfo info;
    ASSERT_TRUE(fromImage(olderInfo, info));
    EXPECT_EQ(info.hubsElectrodesPositions(), (HubsElectrodes<QVector3D>{{0, {{3, {1, 0, 0}}}}}));
    EXPECT_EQ(info.hubsElectrodesResistances(), (HubsElectrodesResistances{{0, {{7, 1491}}}}));
    EXPECT_TRUE(info.scheduleFileName().isEmpty());
    EXPECT_TRUE(info.errorRecords().isEmpty());
}

TEST(EriSession, AMeasuredFlagDecidesWhetherTheResultIsRead)
{
    SEriDataUnit measured;
    measured.setInputEriDataUnit(wennerStep());
    measured.setOutputEriDataUnit(SOutputEriDataUnit());
    measured.setOutputEriDataUnit(smallOutput());
    const QByteArray image = toImage(measured);

    // The same entries with the flag cleared: the stored result is ignored.
    QByteArray unmeasured = image;
    // The search pattern contains the value true after the key, because the key
    // m_outputEriDataUnit begins with the same letters and must not be hit instead.
    const QByteArray flag = stringBytes("m_output") + boolVariant(true);
    unmeasured.replace(unmeasured.indexOf(flag), flag.size(), stringBytes("m_output") + boolVariant(false));
    SEriDataUnit read;
    ASSERT_TRUE(fromImage(unmeasured, read));
    EXPECT_FALSE(read.output());
    // A null time stamp shows that the result was skipped, although its bytes are still in the
    // image.
    EXPECT_TRUE(read.outputEriDataUnit().timeStamp().isNull());

    ASSERT_TRUE(fromImage(image, read));
    EXPECT_TRUE(read.output());
    EXPECT_EQ(toImage(read.outputEriDataUnit()), toImage(smallOutput()));
}

TEST(EriSession, ResultsReadWithoutDecayGetItBackFromTheirSamples)
{
    SRawOutputEriDataUnit raw;
    raw.setCycles(3);
    raw.setPauseSamples(1);
    raw.setPauseSamplesBeginningsTimeStamps({0, 1000, 2000});
    // The pauses 4, -4, 4 have no drift, so the rebuilt decay is (4 + 4) / 2 = 4. The dynamic part
    // of output is left empty, which makes the reader work it out from the raw samples.
    raw.setChannelsInputVoltagePauseSamples({{1, {{4}, {-4}, {4}}}});
    SOutputEriDataUnit output;
    output.setRawOutputEriDataUnit(raw);

    SOutputEriDataUnit read;
    ASSERT_TRUE(fromImage(toImage(output), read));
    EXPECT_EQ(read.dynamicOutputEriDataUnit().channelsDecayInputVoltagePauseSamples(),
              (ChannelSamples{{1, {4}}}));

    // A stored decay is kept as it was stored.
    output.setDynamicOutputEriDataUnit(read.dynamicOutputEriDataUnit());
    SDynamicOutputEriDataUnit stored;
    // 9 differs on purpose from the 4 that the samples would give, so a decay that was worked out
    // again on reading would be noticed.
    stored.setChannelsDecayInputVoltagePauseSamples({{1, {9}}});
    output.setDynamicOutputEriDataUnit(stored);
    ASSERT_TRUE(fromImage(toImage(output), read));
    EXPECT_EQ(read.dynamicOutputEriDataUnit().channelsDecayInputVoltagePauseSamples(),
              (ChannelSamples{{1, {9}}}));
}
