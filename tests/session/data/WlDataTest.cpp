/*
 * Pins the stored form of a WL session and its configuration, checks how reading treats missing or
 * damaged members, and follows the lists through which a session progresses. Depths wait in the
 * input list of SWlData and move to its output list; inside a depth, the ERI and SP steps have
 * lists of the same two kinds. The byte constants build up from the two probe tables to the whole
 * session, so their order of definition matters. The steps inside a depth are taken from toImage,
 * which leaves their own layout unpinned here.
 */
#include "SessionBytes.h"
#include "core/storage/Streams.h"
#include "session/data/wl/SWlData.h"

#include <gtest/gtest.h>

namespace {

// The SP part stays at its defaults. Hub 1 has an empty set of disabled electrodes, so the image
// must keep a hub without electrodes apart from an absent hub.
SWlConfiguration twoProbeConfiguration()
{
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setNames({"L[AM=1;MN=2]"});
    rip.setAElectrodes({1});
    rip.setBElectrodes({33});
    rip.setMElectrodes({2});
    rip.setNElectrodes({4});

    SWlConfiguration configuration;
    configuration.setElectrodes(32);
    configuration.setElectrodesSpacing(0.5F);
    configuration.setDepth(200);
    configuration.setMove(14.5F);
    configuration.setHubsDisabledElectrodes({{0, {7}}, {1, {}}});
    configuration.setWlRipConfiguration(rip);
    return configuration;
}

// A part that was not set is still written, with its flag and its lists. It has four keys where
// ripBytes has six, as there are no A and B lists.
const QByteArray unusedSpBytes = memberMapBytes({
    {"m_names", imageVariant(stringListBytes({}))},
    {"m_nElectrodes", electrodesImage("")},
    {"m_mElectrodes", electrodesImage("")},
    {"m_enabled", boolVariant(false)},
});

// m_aElectrodes must stay last: ADamagedProbeTableIsReported overwrites the final five bytes,
// which are its count 00000001 and electrode 01. Electrode 33 is 21 in hex.
const QByteArray ripBytes = memberMapBytes({
    {"m_names", imageVariant(stringListBytes({"L[AM=1;MN=2]"}))},
    {"m_nElectrodes", electrodesImage("04")},
    {"m_mElectrodes", electrodesImage("02")},
    {"m_enabled", boolVariant(true)},
    {"m_bElectrodes", electrodesImage("21")},
    {"m_aElectrodes", electrodesImage("01")},
});

// Keys run in descending order. Fractional members are stored as doubles although the setters get
// floats: 14.5 is 402D000000000000 and 200 is 4069000000000000.
const QByteArray configurationBytes = memberMapBytes({
    {"m_wlSpConfiguration", imageVariant(unusedSpBytes)},
    {"m_wlRipConfiguration", imageVariant(ripBytes)},
    {"m_move", floatVariant("402D000000000000")},
    // Hub 1 with no electrode, then hub 0 with electrode 7.
    {"m_hubsDisabledElectrodes", imageVariant(hex("00000002  01 00000000  00 00000001 07"))},
    {"m_electrodesSpacing", floatVariant("3FE0000000000000")},
    {"m_electrodes", intVariant(32)},
    {"m_depth", floatVariant("4069000000000000")},
});

// The second electrode is fixed, so the first one tells steps apart when a test checks which of
// them was moved.
SEriDataUnit eriStep(quint8 a)
{
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, a), Electrode(0, 33)});
    SEriDataUnit step;
    step.setInputEriDataUnit(input);
    return step;
}

// Without samples the unit stays unmeasured; with them its result sits on channel 0.
SSpDataUnit spStep(const QVector<float>& samples = {})
{
    SSpDataUnit step;
    if (!samples.isEmpty()) {
        SOutputSpDataSubUnit channel;
        channel.setInputVoltageSamples(samples);
        SOutputSpDataUnit output;
        output.setChannelsOutputSpDataSubUnits({{0, channel}});
        step.setOutputSpDataUnit(output);
    }
    return step;
}

/// One depth accepted with its resistivity measured, and the next one not yet begun.
SWlData halfwaySession()
{
    SWlDataUnit accepted;
    accepted.setDepth(200);
    accepted.setInputSpData({});
    SEriDataUnit measured = eriStep(1);
    // A default result is enough to mark the step as measured.
    measured.setOutputEriDataUnit(SOutputEriDataUnit());
    accepted.appendOutputEriDataUnit(measured);

    SWlDataUnit next;
    // This gives 199.5, which a float holds exactly, so the stored double is 4068F00000000000 with
    // no rounding tail.
    next.setDepth(199500 / 1000.0F);
    next.setInputEriData({eriStep(1)});
    next.setInputSpData({spStep()});

    SWlDataInfo info;
    info.setInstrumentName("Anvik");
    info.setWlConfiguration(twoProbeConfiguration());
    SWlData data;
    data.setInputWlData({next});
    data.setOutputWlData({accepted});
    data.setWlDataInfo(info);
    return data;
}

// A measured depth writes both output lists even when one is empty, which makes six keys. The ERI
// step comes from a fresh halfwaySession, which uses no byte constant and so can be called while
// the constants are being initialised.
const QByteArray acceptedDepthBytes = memberMapBytes({
    {"m_outputSpData", imageVariant(countBytes(0))},
    {"m_outputEriData",
     imageVariant(countBytes(1) + toImage(halfwaySession().outputWlData()[0].outputEriData()[0]))},
    {"m_output", boolVariant(true)},
    {"m_inputSpData", imageVariant(countBytes(0))},
    {"m_inputEriData", imageVariant(countBytes(0))},
    {"m_depth", floatVariant("4069000000000000")},
});

// An unmeasured depth leaves out both output lists, so four keys remain.
const QByteArray nextDepthBytes = memberMapBytes({
    {"m_output", boolVariant(false)},
    {"m_inputSpData", imageVariant(countBytes(1) + toImage(spStep()))},
    {"m_inputEriData", imageVariant(countBytes(1) + toImage(eriStep(1)))},
    {"m_depth", floatVariant("4068F00000000000")},
});

// The description stands before the depths because m_wlDataInfo is the highest key. Members that
// were not set, such as the position, are written as well.
const QByteArray halfwayBytes = memberMapBytes({
    {"m_wlDataInfo", imageVariant(memberMapBytes({
                         {"m_wlConfiguration", imageVariant(configurationBytes)},
                         {"m_instrumentName", stringVariant("Anvik")},
                         {"m_geoPosition", imageVariant(toImage(QGeoPositionInfo()))},
                         {"m_errorRecords", imageVariant(countBytes(0))},
                         {"m_eriSettings", imageVariant(toImage(SEriSettings()))},
                     }))},
    {"m_outputWlData", imageVariant(countBytes(1) + acceptedDepthBytes)},
    {"m_inputWlData", imageVariant(countBytes(1) + nextDepthBytes)},
});

} // namespace

TEST(WlConfiguration, StoredFormIsPinnedAndReadsBack)
{
    EXPECT_EQ(toImage(twoProbeConfiguration()), configurationBytes);

    SWlConfiguration loaded;
    ASSERT_TRUE(fromImage(configurationBytes, loaded));
    EXPECT_EQ(loaded.electrodes(), 32);
    EXPECT_EQ(loaded.electrodesSpacing(), 0.5F);
    EXPECT_EQ(loaded.depth(), 200.0F);
    EXPECT_EQ(loaded.move(), 14.5F);
    // Hub 1 must return with its empty set; a reader that dropped it would make the maps differ.
    const QMap<quint8, QSet<quint8>> disabled{{0, {7}}, {1, {}}};
    EXPECT_EQ(loaded.hubsDisabledElectrodes(), disabled);
    const SWlRipConfiguration& rip = loaded.wlRipConfiguration();
    EXPECT_TRUE(rip.isEnabled());
    EXPECT_EQ(rip.names(), QStringList{"L[AM=1;MN=2]"});
    EXPECT_EQ(rip.aElectrodes(), QVector<quint8>{1});
    EXPECT_EQ(rip.bElectrodes(), QVector<quint8>{33});
    EXPECT_EQ(rip.mElectrodes(), QVector<quint8>{2});
    EXPECT_EQ(rip.nElectrodes(), QVector<quint8>{4});
    EXPECT_FALSE(loaded.wlSpConfiguration().isEnabled());
    EXPECT_TRUE(loaded.wlSpConfiguration().names().isEmpty());
}

// Widening a float to a double and narrowing it again gives the same float, which is why the
// comparison can be exact.
TEST(WlConfiguration, SpacingsThatAFloatCannotHoldComeBackExactly)
{
    for (const float spacing : {0.1F, 0.3F, 0.7F}) {
        SWlConfiguration configuration;
        configuration.setElectrodesSpacing(spacing);
        SWlConfiguration loaded;
        ASSERT_TRUE(fromImage(toImage(configuration), loaded));
        EXPECT_EQ(loaded.electrodesSpacing(), spacing);
    }
}

// Reading into a filled object must not merge: the depth comes from the image, and the members
// checked here fall to zero or empty, those of the nested probe part included.
TEST(WlConfiguration, AbsentKeysEmptyWhatTheObjectHeld)
{
    SWlConfiguration loaded = twoProbeConfiguration();
    ASSERT_TRUE(fromImage(memberMapBytes({{"m_depth", floatVariant("4024000000000000")}}), loaded));
    EXPECT_EQ(loaded.depth(), 10.0F);
    EXPECT_EQ(loaded.electrodes(), 0);
    EXPECT_EQ(loaded.move(), 0.0F);
    EXPECT_TRUE(loaded.hubsDisabledElectrodes().isEmpty());
    EXPECT_FALSE(loaded.wlRipConfiguration().isEnabled());
    EXPECT_TRUE(loaded.wlRipConfiguration().names().isEmpty());
    EXPECT_TRUE(loaded.wlRipConfiguration().aElectrodes().isEmpty());
}

TEST(WlConfiguration, ADamagedProbeTableIsReported)
{
    QByteArray cut = configurationBytes;
    // indexOf gives -1 when the table is not found, and the replacement would then hit other
    // bytes. A match at 0 is ruled out too, since a key stands before the table.
    const int ripAt = cut.indexOf(ripBytes);
    ASSERT_GT(ripAt, 0);
    // The table's image keeps its length but loses the last electrode count.
    cut.replace(ripAt + ripBytes.size() - 5, 5, QByteArray(5, '\xFF'));
    SWlConfiguration loaded;
    // The overwritten count claims 4,294,967,295 electrodes, and the failure inside the nested
    // table must reach the outer result.
    EXPECT_FALSE(fromImage(cut, loaded));
}

TEST(WlData, SessionIsPinnedAndACutFileIsNotUsed)
{
    EXPECT_EQ(toImage(halfwaySession()), halfwayBytes);
    expectCutFilesCorrupted<SWlData>(writeWlSession, readWlSession, "@WlSession#", halfwaySession(),
                                     halfwayBytes, [](const SWlData& data) {
                                         return data.inputWlData().isEmpty() &&
                                                data.outputWlData().isEmpty() &&
                                                data.wlDataInfo().instrumentName().isEmpty();
                                     });

    SWlData loaded;
    // Reads the file that expectCutFilesCorrupted wrote, so this must follow that call.
    ASSERT_TRUE(readWlSession("sessions/whole", loaded));
    ASSERT_EQ(loaded.outputWlData().size(), 1);
    const SWlDataUnit& accepted = loaded.outputWlData()[0];
    EXPECT_TRUE(accepted.isOutput());
    EXPECT_EQ(accepted.depth(), 200.0F);
    ASSERT_EQ(accepted.outputEriData().size(), 1);
    EXPECT_TRUE(accepted.outputEriData()[0].output());
    EXPECT_TRUE(accepted.outputSpData().isEmpty());
    ASSERT_EQ(loaded.inputWlData().size(), 1);
    const SWlDataUnit& next = loaded.inputWlData()[0];
    EXPECT_FALSE(next.isOutput());
    EXPECT_EQ(next.depth(), 199.5F);
    ASSERT_EQ(next.inputEriData().size(), 1);
    EXPECT_EQ(next.inputEriData()[0].inputEriDataUnit().abx().first, Electrode(0, 1));
    EXPECT_EQ(next.inputSpData().size(), 1);
    EXPECT_EQ(loaded.wlDataInfo().instrumentName(), "Anvik");
    EXPECT_EQ(loaded.wlDataInfo().wlConfiguration().wlRipConfiguration().names(),
              QStringList{"L[AM=1;MN=2]"});
    EXPECT_FALSE(loaded.wlDataInfo().geoPosition().isValid());
}

// The output flag decides, not the presence of a list: a stored result under m_output false is
// dropped.
TEST(WlData, OnlyAMeasuredDepthHasResults)
{
    SWlDataUnit loaded;
    ASSERT_TRUE(fromImage(memberMapBytes({
                              {"m_outputEriData", imageVariant(countBytes(1) + toImage(eriStep(1)))},
                              {"m_output", boolVariant(false)},
                          }),
                          loaded));
    EXPECT_FALSE(loaded.isOutput());
    EXPECT_TRUE(loaded.outputEriData().isEmpty());

    SWlDataUnit emptied;
    // Setting even an empty list marks the depth as measured, so a depth can be done without
    // holding a result.
    emptied.setOutputEriData({});
    EXPECT_TRUE(emptied.isOutput());
    const QByteArray bytes = toImage(emptied);
    // Six keys instead of the four of an unmeasured depth, with the highest one first.
    EXPECT_TRUE(
        bytes.startsWith(countBytes(6) + stringBytes("m_outputSpData") + imageVariant(countBytes(0))));
}

TEST(WlData, AStepMovesFromToDoToDone)
{
    SWlDataUnit depth;
    depth.setInputEriData({eriStep(1), eriStep(2)});
    depth.setInputSpData({spStep()});
    // The copy has to be taken before the removal, which leaves the step with electrode 2 at the
    // front.
    SEriDataUnit measured = depth.inputEriData().first();
    measured.setOutputEriDataUnit(SOutputEriDataUnit());
    depth.removeFirstInputEriDataUnit();
    depth.appendOutputEriDataUnit(measured);
    // One appended result makes the depth an output although an ERI step and an SP step still
    // wait.
    EXPECT_TRUE(depth.isOutput());
    ASSERT_EQ(depth.inputEriData().size(), 1);
    EXPECT_EQ(depth.inputEriData()[0].inputEriDataUnit().abx().first, Electrode(0, 2));
    ASSERT_EQ(depth.outputEriData().size(), 1);
    EXPECT_EQ(depth.outputEriData()[0].inputEriDataUnit().abx().first, Electrode(0, 1));

    SWlData session;
    // The empty second depth must remain, which shows that removal takes the front one.
    session.setInputWlData({depth, SWlDataUnit()});
    session.removeFirstInputWlDataUnit();
    session.appendOutputWlDataUnit(depth);
    EXPECT_EQ(session.inputWlData().size(), 1);
    EXPECT_FALSE(session.inputWlData()[0].isOutput());
    EXPECT_EQ(session.outputWlData().size(), 1);
}

TEST(WlData, ALongLogGoesThroughTheFileInPlace)
{
    // Far more samples than are ever copied into memory as one image.
    QVector<float> samples(100000);
    // Eighths up to 12499.875 are exact in a float, so the samples can be compared without a
    // tolerance.
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = float(i) / 8;
    SWlDataUnit depth;
    depth.appendOutputSpDataUnit(spStep(samples));
    // A short unit follows the long one and the depth is stored twice, so a reader that took a
    // wrong length would spoil the {1, 2} or the second depth, both checked below.
    depth.appendOutputSpDataUnit(spStep({1, 2}));
    SWlData session;
    session.setOutputWlData({depth, depth});
    SWlDataInfo info;
    info.setInstrumentName("Anvik");
    session.setWlDataInfo(info);

    ASSERT_TRUE(writeWlSession("sessions/long.wlses", session));
    // The file less its magic must equal the image made in memory, where one long run of samples
    // alone takes 800,000 bytes as doubles.
    EXPECT_EQ(fileContent("sessions/long.wlses").mid(stringBytes("@WlSession#").size()), toImage(session));
    SWlData loaded;
    ASSERT_TRUE(readWlSession("sessions/long.wlses", loaded));
    ASSERT_EQ(loaded.outputWlData().size(), 2);
    const auto& units = loaded.outputWlData()[1].outputSpData();
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[0].outputSpDataUnit().channelsOutputSpDataSubUnits()[0].inputVoltageSamples(), samples);
    EXPECT_EQ(units[1].outputSpDataUnit().channelsOutputSpDataSubUnits()[0].inputVoltageSamples(),
              (QVector<float>{1, 2}));
    EXPECT_EQ(loaded.wlDataInfo().instrumentName(), "Anvik");
}
