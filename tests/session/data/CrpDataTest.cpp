/*
 * Checks the CRP session data in memory and in its stored form. Small arrays built by helpers are
 * compared with bytes spelled out by hand, which pins the format independently of the code that
 * writes it. Whole sessions go through a file and back, also cut short, and headers with absent
 * keys are read. The last test follows how copies of a session share their steps and when they
 * part.
 */
#include "EriBytes.h"
#include "session/data/crp/SCrpData.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace {

SCrpConfigurationUnit unit(Electrode electrode, float offset)
{
    SCrpConfigurationUnit configured;
    configured.setHubElectrode(electrode);
    configured.setLocalOffset(offset);
    return configured;
}

// Every channel gets the same two electrodes, whatever its key, so channels differ only in their
// offsets.
SCrpConfiguration configuration(float a, float b, const QMap<quint8, QPair<float, float>>& channels)
{
    SCrpConfiguration array;
    array.setAb({unit(Electrode(0, 1), a), unit(Electrode(0, 2), b)});
    QMap<quint8, SCrpConfigurationPair> cmn;
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel)
        cmn[channel.key()] = {unit(Electrode(1, 3), channel->first), unit(Electrode(1, 4), channel->second)};
    array.setCmn(cmn);
    return array;
}

// The members are listed with the higher key first, m_localOffset before m_hubElectrode, as m_cmn
// comes before m_ab below. The offset is given as the hex digits of a double, the electrode as two
// bytes.
QByteArray unitBytes(const char* electrode, const char* offset)
{
    return memberMapBytes(
        {{"m_localOffset", floatVariant(offset)}, {"m_hubElectrode", imageVariant(hex(electrode))}});
}

} // namespace

TEST(CrpData, TheMaximumOffsetIsSigned)
{
    struct Case
    {
        SCrpConfiguration array;
        float maximum;
    };
    // The third case has only negative offsets: its maximum is -3, which neither a search starting
    // from 0 nor one over absolute values (9) would find. The last case has its maximum in a
    // channel rather than in the AB pair.
    const Case cases[] = {
        {SCrpConfiguration(), 0},
        {configuration(-2, 5, {}), 5},
        {configuration(-9, -8, {{0, {-3, -4}}, {1, {-6, -7}}}), -3},
        {configuration(0, 1, {{0, {2, 3}}, {6, {8, 4}}}), 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.array.maximumOffset(), c.maximum);
}

TEST(CrpData, TheArrayIsStoredWithItsChannelsFromTheHighest)
{
    const SCrpConfiguration array = configuration(0, 3, {{1, {1, 2}}, {3, {-0.5, 2}}});
    const QByteArray a = unitBytes("0001", "0000000000000000");
    // 4008000000000000 is the double 3; below, 3FF0... is 1, 4000... is 2 and BFE0... is -0.5.
    const QByteArray b = unitBytes("0002", "4008000000000000");
    const QByteArray m = unitBytes("0103", "3FF0000000000000");
    const QByteArray n = unitBytes("0104", "4000000000000000");
    const QByteArray mBelow = unitBytes("0103", "BFE0000000000000");
    const QByteArray expected = memberMapBytes({
        {"m_cmn", imageVariant(countBytes(2) + hex("03") + mBelow + n + hex("01") + m + n)},
        {"m_ab", imageVariant(a + b)},
    });
    EXPECT_EQ(toImage(array), expected);

    SCrpConfiguration read;
    ASSERT_TRUE(fromImage(expected, read));
    // Channels are stored from 3 down to 1, but the map read back is sorted by key again.
    EXPECT_EQ(read.cmn().keys(), (QList<quint8>{1, 3}));
    EXPECT_EQ(read.cmn()[3].first.localOffset(), -0.5F);
    EXPECT_EQ(read.ab().second.hubElectrode(), Electrode(0, 2));
}

TEST(CrpData, ASessionKeepsItsUnitsInOrderAndItsHeaderWhole)
{
    SCrpData data;
    for (const float location : {0.0F, 2.5F, 5.0F}) {
        SOutputEriDataUnit output;
        output.setLocation(location);
        SEriDataUnit measured;
        measured.setOutputEriDataUnit(output);
        data.appendEriDataUnit(measured);
    }
    SCrpDataInfo info;
    info.setInstrumentName("Dunel");
    info.setScheduleFileName("line.crpsch");
    info.setCrpConfiguration(configuration(0, 3, {{0, {1, 2}}}));
    info.setErrorRecords({{"Time-out", {}}, {"Hub", {"a", "b"}}});
    data.setCrpDataInfo(info);

    ASSERT_TRUE(writeCrpSession("sessions/line.crpses", data));
    const QByteArray whole = fileContent("sessions/line.crpses");
    EXPECT_TRUE(whole.startsWith(stringBytes("@CrpSession#") + countBytes(2) + stringBytes("m_eriData")));

    SCrpData read;
    ASSERT_TRUE(readCrpSession("sessions/line.crpses", read));
    ASSERT_EQ(read.eriData().size(), 3);
    EXPECT_EQ(read.eriData()[1].outputEriDataUnit().location(), 2.5F);
    EXPECT_EQ(read.crpDataInfo().errorRecords(), info.errorRecords());
    EXPECT_EQ(read.crpDataInfo().crpConfiguration().maximumOffset(), 3);
    // Comparing the complete images also covers the members that have no check of their own.
    EXPECT_EQ(toImage(read), toImage(data));

    // The second size lacks a single byte, so even the smallest loss at the end has to be noticed.
    // The message names the file without its folder.
    for (const int size : {whole.size() / 3, whole.size() - 1}) {
        makeFile("sessions/cut.crpses", whole.left(size));
        EXPECT_EQ(readCrpSession("sessions/cut.crpses", read).error(), "File \"cut.crpses\" is corrupted");
    }
}

TEST(CrpData, AHeaderWithoutSomeKeysReadsThemEmpty)
{
    const QByteArray partial = memberMapBytes({{"m_instrumentName", stringVariant("Dunel")}});
    SCrpDataInfo info;
    // The header is filled beforehand, so the checks show that an absent key empties its member
    // instead of leaving the old value.
    info.setScheduleFileName("old.crpsch");
    info.setErrorRecords({{"Time-out", {}}});
    ASSERT_TRUE(fromImage(partial, info));
    EXPECT_EQ(info.instrumentName(), "Dunel");
    EXPECT_TRUE(info.scheduleFileName().isEmpty());
    EXPECT_TRUE(info.errorRecords().isEmpty());
    EXPECT_FALSE(info.eriSettings().isValid());
}

TEST(CrpData, ACopySharesEveryStepAndAWriterOfItPartsWithoutTouchingTheSession)
{
    SOutputEriDataUnit output;
    output.setLocation(7);
    SEriDataUnit step;
    step.setOutputEriDataUnit(output);
    SCrpData session;
    session.setEriData({step, step});

    // The autosave's copy: nothing in it is copied, not even a step.
    SCrpData copy = session;
    // Equal addresses mean that both sessions reach the same stored object. This depends on
    // getters that return references; a getter returning a copy would break the comparison.
    EXPECT_EQ(&copy.eriData().first().outputEriDataUnit(), &session.eriData().first().outputEriDataUnit());
    EXPECT_FALSE(session.eriData().isDetached());

    // Parting on the writer's side leaves the session's list its own, so that its next step copies nothing.
    copy.detach();
    // Detaching copies the list but not what its steps refer to: each session now owns its list,
    // while the output units are still shared.
    EXPECT_TRUE(session.eriData().isDetached());
    EXPECT_EQ(&copy.eriData().first().outputEriDataUnit(), &session.eriData().first().outputEriDataUnit());

    // A change on either side stays there.
    output.setLocation(8);
    // Starts out sharing its data with the first step of the copy, so setting the output has to
    // part it first; otherwise the 7 checked below would turn into 8.
    SEriDataUnit changed = copy.eriData().first();
    changed.setOutputEriDataUnit(output);
    session.appendEriDataUnit(changed);
    EXPECT_EQ(session.eriData().last().outputEriDataUnit().location(), 8);
    EXPECT_EQ(copy.eriData().first().outputEriDataUnit().location(), 7);
    EXPECT_EQ(copy.eriData().size(), 2);
}
