/*
 * Checks the project container: how the colour range and line colours follow the shown value and
 * the flags, and how a project is stored and read back. project() builds lines that take part in
 * the display, and the tests then change flags, scope or target through PData and look at the
 * lines again. Storage is tested at two levels, as an image in memory and as a file that adds a
 * magic string in front. PArrangement is covered here too, with a stored form that knows a single
 * hub only.
 */
#include "processing/data/PData.h"

#include "core/Constants.h"
#include "core/storage/Streams.h"
#include "support/Bytes.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

constexpr quint32 lx(quint8 gx, quint32 n)
{
    return quint32(gx) << 24 | n;
}

// A new PLine has these three flags off, and a line that is not enabled does not count for the
// colour range, so the helper switches them on.
PLine shownLine(float resistivity, quint32 sx = 0)
{
    PLine line;
    line.setActive(true);
    line.setEnabled(true);
    line.setInside(true);
    line.setResistivity(resistivity);
    line.setSxInputVoltage(sx);
    return line;
}

/// Lines of two groups, showing resistivity.
PData project(const QList<float>& resistivities)
{
    PData data;
    data.setGxGroupsNamesActives({{0, {"a", true}}, {1, {"b", true}}, {2, {"empty", true}}});
    PData::Lines lines;
    quint32 n = 0;
    for (float resistivity : resistivities) {
        // Values alternate between groups 0 and 1 while the number runs on: the third value gets
        // lx(0, 2). Group 2 stays without lines.
        lines.insert(lx(n % 2, n), shownLine(resistivity));
        ++n;
    }
    data.setLxLines(lines);
    // Target 0 shows resistivity. Choosing it gives the lines their target values and colours and
    // sets the colour range.
    data.setTarget(0);
    return data;
}

} // namespace

TEST(PData, ColourRangeCases)
{
    struct Case
    {
        QList<float> values;
        float minimum;
        float maximum;
    };
    // Only positive, finite, computed values count; with none left the range is 1 to 1.0001. If
    // the maximum lies too close to the minimum, a ten-thousandth of it is added: 100 alone gives
    // 100 to 100.01, and 10 with 10.0005 gives a maximum of about 10.0015. A range of no width
    // would leave the scale nothing to divide by.
    const Case cases[] = {
        {{}, 1, 1.0001F},
        {{-5, 0, NAN}, 1, 1.0001F},
        {{100}, 100, 100 + 0.0001F * 100},
        {{10, 10.0005F}, 10, 10.0005F + 0.0001F * 10.0005F},
        {{10, 1000}, 10, 1000},
        // An uncomputed or infinite value does not stretch the range.
        {{10, 1000, FLT_MAX, INFINITY}, 10, 1000},
        {{FLT_MAX}, 1, 1.0001F},
    };
    for (const Case& testCase : cases) {
        const PData data = project(testCase.values);
        EXPECT_FLOAT_EQ(data.colorRange().minimum(), testCase.minimum) << testCase.values.size();
        EXPECT_FLOAT_EQ(data.colorRange().maximum(), testCase.maximum) << testCase.values.size();
    }
}

TEST(PData, ColoursFollowTheValueAndTheFlags)
{
    // By position these become lx(0, 0) = 10, lx(1, 1) = 1000, lx(0, 2) = FLT_MAX and lx(1, 3) =
    // -3: both ends of the scale, a value not computed, and one that a logarithmic scale can not
    // place, which is black.
    PData data = project({10, 1000, FLT_MAX, -3});
    const PData::Lines& lines = data.lxLines();
    const QColor low = lines.value(lx(0, 0)).color();
    const QColor high = lines.value(lx(1, 1)).color();
    EXPECT_NE(low, high);
    EXPECT_FALSE(lines.value(lx(0, 2)).color().isValid()) << "not measured: no colour of the scale";
    EXPECT_EQ(lines.value(lx(1, 3)).color(), QColor(Qt::black));

    data.mark({lx(0, 0)}, true);
    EXPECT_TRUE(data.lxLines().value(lx(0, 0)).isMarked());

    // Disabling the top of the range recolours what is left.
    data.enable({lx(1, 1), lx(0, 2)}, false);
    EXPECT_FLOAT_EQ(data.colorRange().maximum(), 10 * 1.0001F);
    EXPECT_EQ(data.lxLines().value(lx(1, 1)).color(), high);

    // Outside the scope: white, unless the group is off, which keeps the colour.
    data.active({1}, false);
    EXPECT_FALSE(data.gxGroupsNamesActives().value(1).second);
    // A default scope contains no point, so each line falls outside it.
    PScope nowhere;
    data.setScope(nowhere);
    EXPECT_EQ(data.lxLines().value(lx(0, 0)).color(), QColor(Qt::white));
    EXPECT_FALSE(data.lxLines().value(lx(1, 3)).isInside());
    EXPECT_EQ(data.lxLines().value(lx(1, 3)).color(), QColor(Qt::black));
}

TEST(PData, ActiveSwitchesGroupsAndSkipsUnknownKeys)
{
    PData data = project({10, 20});
    // Group 200 does not exist. Switching it must not create it, as a plain operator[] on the map
    // would; the same goes for the line key below.
    data.active({2, 200}, false);
    EXPECT_FALSE(data.gxGroupsNamesActives().value(2).second);
    EXPECT_FALSE(data.gxGroupsNamesActives().contains(200));
    EXPECT_TRUE(data.lxLines().value(lx(0, 0)).isActive());
    data.enable({lx(7, 7)}, false);
    EXPECT_EQ(data.lxLines().size(), 2);
}

TEST(PData, AbsoluteTwiceRestoresAndTheTargetFollowsOnlyForResistivity)
{
    PData data = project({-10, 20});
    // absolute() works as a toggle: -10 becomes 10, and the second call brings -10 back, so the
    // sign has to survive the first call.
    data.absolute({lx(0, 0)});
    EXPECT_EQ(data.lxLines().value(lx(0, 0)).resistivity(), 10);
    EXPECT_EQ(data.lxLines().value(lx(0, 0)).targetValue(), 10);
    data.absolute({lx(0, 0)});
    EXPECT_EQ(data.lxLines().value(lx(0, 0)).resistivity(), -10);

    // Target 3 shows the input voltage, which a change of the resistivity's sign must leave alone.
    data.setTarget(3);
    const float target = data.lxLines().value(lx(0, 0)).targetValue();
    data.absolute({lx(0, 0)});
    EXPECT_EQ(data.lxLines().value(lx(0, 0)).targetValue(), target);
}

TEST(PData, LoadingFillsSignalDelaysAndForgetsTheShownValue)
{
    PData data = project({10});
    PArrangement arrangement;
    SEriSettings settings;
    settings.setPulseDelay(40);
    settings.setPauseDelay(30);
    arrangement.setEriSettings(settings);
    data.setAxArrangements({{0, arrangement}});

    PData::Lines lines = data.lxLines();
    // Loading finds the delays by way of the line: it names arrangement 0 and the signal keys 1,
    // and so ties each signal to the settings that hold 40 and 30.
    lines.first().setArrangement(0);
    lines.first().setSxInputVoltage(1);
    lines.first().setSxOutputCurrent(1);
    data.setLxLines(lines);
    PSignal missing;
    PSignal known;
    known.setPulseDelay(80);
    // The first signal has no delays and takes those of the arrangement on loading. The other has
    // its own pulse delay of 80, which must win over 40.
    data.setSxInputVoltageSignals({{1, missing}});
    data.setSxOutputCurrentSignals({{1, known}});
    const QColor color = data.lxLines().first().color();

    PData loaded;
    ASSERT_TRUE(fromImage(toImage(data), loaded));
    // Target and colour range start unset after loading, while the colour of a line comes from the
    // image, so lines can be drawn before a target is chosen.
    EXPECT_EQ(loaded.target(), PData::noTarget);
    EXPECT_EQ(loaded.colorRange().minimum(), -1);
    EXPECT_EQ(loaded.lxLines().first().color(), color);
    EXPECT_EQ(loaded.sxInputVoltageSignals().value(1).pulseDelay(), 40);
    EXPECT_EQ(loaded.sxInputVoltageSignals().value(1).pauseDelay(), 30);
    EXPECT_EQ(loaded.sxOutputCurrentSignals().value(1).pulseDelay(), 80);
}

TEST(PData, TheProjectFileHasItsMagicAndEightEntries)
{
    // The object needs a name: an unnamed temporary would be destroyed before the first file is
    // written.
    Sandbox sandbox;
    PData data = project({10, 20});
    const QString path = "projects/Line.eripro";
    ASSERT_TRUE(writeProject(path, data));
    const QByteArray bytes = fileContent(path);
    // The length in front of the magic is spelled out: 12 characters of two bytes each make 24, or
    // 18 in hex. mid(4) drops the length that stringBytes puts there itself.
    EXPECT_TRUE(bytes.startsWith(hex("00000018") + stringBytes("@EriProject#").mid(4) + countBytes(8) +
                                 stringBytes("m_sxOutputVoltageSignals")));

    PData loaded;
    ASSERT_TRUE(readProject(path, loaded));
    EXPECT_EQ(loaded.lxLines().size(), 2);
    EXPECT_EQ(toImage(loaded), toImage(data));

    // The project's magic takes 4 + 24 = 28 bytes. Replacing just those leaves a sound body, so
    // the refusal can only come from the magic.
    makeFile("projects/Session.eripro", stringBytes(eriSessionMagic) + bytes.mid(28));
    PData untouched = data;
    const FileResult wrongMagic = readProject("projects/Session.eripro", untouched);
    EXPECT_FALSE(wrongMagic);
    EXPECT_EQ(wrongMagic.error(), "File \"Session.eripro\" is corrupted");
    // A refused file must leave the project passed in as it was.
    EXPECT_EQ(untouched.lxLines().size(), 2);

    // Three bytes less cut into the last entry; a file that ends early is refused and not loaded
    // in part.
    makeFile("projects/Cut.eripro", bytes.chopped(3));
    EXPECT_FALSE(readProject("projects/Cut.eripro", untouched));
}

TEST(PArrangement, SingleHubKeysWinAndAbsentOnesKeepTheMember)
{
    QMap<quint8, QVector3D> electrodes;
    for (quint8 number = 1; number <= 48; ++number)
        electrodes.insert(number, QVector3D(number, 0, 0));
    // Both forms are present here. The single-hub map must become hub 0 and displace the entry for
    // hub 3, and the resistances move to hub 0 in the same way.
    const QByteArray older = memberMapBytes({
        {"m_electrodesPositions", imageVariant(toImage(electrodes))},
        {"m_hubsElectrodesPositions", imageVariant(toImage(PArrangement::Positions{{3, {}}}))},
        {"m_electrodesResistances", imageVariant(toImage(QMap<quint8, float>{{1, 150}}))},
    });
    PArrangement arrangement;
    ASSERT_TRUE(fromImage(older, arrangement));
    ASSERT_EQ(arrangement.hubsElectrodesPositions().keys(), QList<quint8>{0});
    EXPECT_EQ(arrangement.hubsElectrodesPositions().value(0).size(), 48);
    EXPECT_EQ(arrangement.hubsElectrodesResistances().value(0).value(1), 150);
    EXPECT_FALSE(arrangement.geoPosition().isValid());
    EXPECT_EQ(arrangement.eriSettings().pulseDelay(), 0);

    arrangement.setInstrumentName("Dunel");
    arrangement.setErrorRecords({{"Overload", {"a", "b"}}});
    PArrangement loaded;
    ASSERT_TRUE(fromImage(toImage(arrangement), loaded));
    // Comparing images covers the stored members at once, including those without a check of their
    // own here.
    EXPECT_EQ(toImage(loaded), toImage(arrangement));
    EXPECT_EQ(loaded.errorRecords().first().second, (QStringList{"a", "b"}));
}
