/*
 * Compiles VES, SP and CRP schedules and checks the stored points, channels or towed array and the
 * exact error texts. The texts go through writeSchedule into files, while the examples are read
 * from the resources; pointsText, spStepsText and unitText make short strings to compare. SP and
 * CRP compile for an instrument model, which decides the channels and the valid electrodes; VES
 * takes none. The failure tests put something into the data beforehand and check that it is still
 * there afterwards.
 */
#include "ScheduleFiles.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "models/Instrument.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"

#include <gtest/gtest.h>

namespace {

struct FailureCase
{
    QByteArray text;
    const char* error;
};

/// "1.5 0.5 0" per point: AB/2, MN/2 and the group.
QStringList pointsText(const SVesData& data)
{
    QStringList points;
    for (const SVesDataUnit& point : data.vesData()) {
        points << QStringLiteral("%1 %2 %3")
                      .arg(double(point.inputVesDataUnit().halfAb()))
                      .arg(double(point.inputVesDataUnit().halfMn()))
                      .arg(point.group());
    }
    return points;
}

CompileResult compileSp(const QByteArray& text, SSpData* data, QString* error,
                        const QString& model = anvikModelName, const HubsElectrodeNumbers& disabled = {})
{
    // Only a null array selects the built-in example; an empty text that is not null would be
    // written out and compiled.
    const QString path =
        text.isNull() ? ":/examples/Example.spsch" : writeSchedule(text, spScheduleExtension);
    return Compile::compileSp(path, disabled, *InstrumentCompiler::create(model), error, data);
}

/// "0:1-2 1:2-3" per step.
QStringList spStepsText(const SSpData& data)
{
    QStringList steps;
    for (const SSpDataUnit& unit : data.inputSpData()) {
        QStringList channels;
        const ChannelsMaskedPairs& cgmnx = unit.inputSpDataUnit().cgmnx();
        for (auto channel = cgmnx.cbegin(); channel != cgmnx.cend(); ++channel) {
            // SP schedules name no groups, so every pair carries the mask of group 0 alone.
            EXPECT_EQ(channel.value().first, 1);
            // toString(true) adds the hub: "0:1:3-2:3" is channel 0 from electrode 3 of hub 1 to
            // electrode 3 of hub 2.
            channels << QStringLiteral("%1:%2-%3")
                            .arg(channel.key())
                            .arg(channel.value().second.first.toString(true))
                            .arg(channel.value().second.second.toString(true));
        }
        steps << channels.join(' ');
    }
    return steps;
}

CompileResult compileCrp(const QByteArray& text, SCrpData* data, QString* error)
{
    return Compile::compileCrp(writeSchedule(text, crpScheduleExtension),
                               *InstrumentCompiler::create(anvikModelName), error, data);
}

QString unitText(const SCrpConfigurationUnit& unit)
{
    return QStringLiteral("%1@%2").arg(unit.hubElectrode().number()).arg(double(unit.localOffset()));
}

} // namespace

TEST(CompileVes, TheExampleGivesNineteenPointsInFourGroups)
{
    SVesData data;
    SVesDataInfo info;
    // Set beforehand to show that compiling updates the group count but keeps the instrument name.
    info.setInstrumentName("Kept");
    data.setVesDataInfo(info);
    QString error;
    ASSERT_EQ(Compile::compileVes(":/examples/Example.vessch", &error, &data), CompileResult::Success)
        << error.toStdString();
    const QStringList points = pointsText(data);
    ASSERT_EQ(points.size(), 19);
    EXPECT_EQ(points.first(), "1.5 0.5 0");
    EXPECT_EQ(points.at(4), "9 3 1");
    EXPECT_EQ(points.at(9), "40 12 2");
    EXPECT_EQ(points.last(), "500 40 3");
    EXPECT_EQ(data.vesDataInfo().groups(), 4);
    EXPECT_EQ(data.vesDataInfo().instrumentName(), "Kept");
}

TEST(CompileVes, PointsAreSortedAndGroupedByTheirFirstMnHalfSpacing)
{
    SVesData data;
    QString error;
    const QString path =
        writeSchedule(" \tAB/2   MN/2 \n20 1\n10 2\n20 2\n10 2\n\n5 1\n", vesScheduleExtension);
    ASSERT_EQ(Compile::compileVes(path, &error, &data), CompileResult::Success) << error.toStdString();
    // The blank line ends the points, so 5 1 is not read, and the second 10 2 is dropped. Groups
    // are numbered after sorting by AB/2 and then MN/2: 10 2 comes first and makes MN/2 = 2 group
    // 0, 20 1 opens group 1, and 20 2 goes back to group 0.
    EXPECT_EQ(pointsText(data), QStringList({"10 2 0", "20 1 1", "20 2 0"}));
    EXPECT_EQ(data.vesDataInfo().groups(), 2);
}

TEST(CompileVes, ErrorsNameTheirLineAndLeaveTheSessionAlone)
{
    QByteArray manyGroups = "AB/2 MN/2\n";
    for (int i = 1; i <= 256; ++i)
        manyGroups += "1000 " + QByteArray::number(i) + "\n";
    // The messages show the parsed value with three decimals, so text that is not a finite number
    // appears as 0.000. The header is matched by case and order, and AB/2 equal to MN/2 is
    // refused.
    const FailureCase cases[] = {
        {"ab/2 mn/2\n", "Line 1: can not find header (\"AB/2 MN/2\")"},
        {"MN/2 AB/2\n", "Line 1: can not find header (\"AB/2 MN/2\")"},
        {"AB/2 MN/2\n\n10 1\n", "Line 2: can not find AB/2 and MN/2 entries"},
        {"AB/2 MN/2\n10\n", "Line 2: line contains 1 entries instead of 2"},
        {"AB/2 MN/2\n10 1\n0 1\n", "Line 3: AB/2 \"0.000\" is not valid"},
        {"AB/2 MN/2\nten 1\n", "Line 2: AB/2 \"0.000\" is not valid"},
        {"AB/2 MN/2\nnan 1\n", "Line 2: AB/2 \"0.000\" is not valid"},
        {"AB/2 MN/2\n10 -1.25\n", "Line 2: MN/2 \"-1.250\" is not valid"},
        {"AB/2 MN/2\n10 inf\n", "Line 2: MN/2 \"0.000\" is not valid"},
        {"AB/2 MN/2\n2 2\n", "Line 2: AB/2 <= MN/2"},
        // Group numbers are bytes.
        {manyGroups, "Line 257: only 255 quadripoles groups are supported"},
    };
    for (const FailureCase& c : cases) {
        SVesData data;
        data.setVesData({SVesDataUnit()});
        QString error;
        EXPECT_EQ(Compile::compileVes(writeSchedule(c.text, vesScheduleExtension), &error, &data),
                  CompileResult::Failure);
        EXPECT_EQ(error, c.error) << c.text.toStdString();
        EXPECT_EQ(data.vesData().size(), 1);
    }
}

TEST(CompileSp, TheExamplePairsSixteenElectrodesWithTheRemoteOne)
{
    SSpData data;
    QString error;
    // A step takes eight pairs, on channels 0, 1, 3, 4, 6, 7, 9 and 10. Channels 2, 5 and 8 stay
    // idle between the chained couples, so sixteen pairs need two steps.
    ASSERT_EQ(compileSp(QByteArray(), &data, &error, bovraModelName), CompileResult::Success)
        << error.toStdString();
    // Bovra has eleven channels; the pairs share electrode 0 and so chain through it, every second one
    // turned round. The turned pair is what the instrument is asked for, so its value is that of 0 - n.
    EXPECT_EQ(spStepsText(data),
              QStringList({"0:1:1-1:0 1:1:0-1:2 3:1:3-1:0 4:1:0-1:4 6:1:5-1:0 7:1:0-1:6 9:1:7-1:0 10:1:0-1:8",
                           "0:1:9-1:0 1:1:0-1:10 3:1:11-1:0 4:1:0-1:12 6:1:13-1:0 7:1:0-1:14 9:1:15-1:0 "
                           "10:1:0-1:16"}));
}

TEST(CompileSp, PairsAreMergedPackedAndDisabledOnesLeftOut)
{
    SSpData data;
    QString error;
    ASSERT_EQ(compileSp("M N\n3 5\n5 3\n1 2\n7 8\n9 10\n", &data, &error, anvikModelName, {{0, {9}}}),
              CompileResult::Success)
        << error.toStdString();
    // 5 3 merges with 3 5, 9 10 is out because 9 is disabled, and 1 2 is sorted to the front.
    // Anvik's channels end at 2, so channels 0 and 2 fill the first step and 7 8 needs a second
    // one.
    EXPECT_EQ(spStepsText(data), QStringList({"0:1:1-1:2 2:1:3-1:5", "0:1:7-1:8"}));

    // The electrode of the first hub comes first.
    ASSERT_EQ(compileSp("M N\n2:3 1:3\n", &data, &error, elvorModelName), CompileResult::Success);
    EXPECT_EQ(spStepsText(data), QStringList{"0:1:3-2:3"});
}

TEST(CompileSp, ErrorsNameTheirLine)
{
    // 5 and 1:5 name the same electrode. A schedule left with no pairs, by a bare header or by
    // disabling, fails without a line number.
    const FailureCase cases[] = {
        {"N M\n", "Line 1: can not find header (\"M N\")"},
        {"M N\n1\n", "Line 2: line contains 1 entries instead of 2"},
        {"M N\n1 2\nx 2\n", "Line 3: M electrode \"x\" is not valid"},
        {"M N\n1 34\n", "Line 2: N electrode \"34\" is not valid"},
        {"M N\n5 1:5\n", "Line 2: M electrode = N electrode"},
        // A disabled pair still counts its line.
        {"M N\n9 1\n1 1\n", "Line 3: M electrode = N electrode"},
        {"M N\n", "No data to work with"},
        {"M N\n9 1\n", "No data to work with"},
    };
    for (const FailureCase& c : cases) {
        SSpData data;
        data.setInputSpData({SSpDataUnit()});
        QString error;
        EXPECT_EQ(compileSp(c.text, &data, &error, anvikModelName, {{0, {9}}}), CompileResult::Failure);
        EXPECT_EQ(error, c.error) << c.text.toStdString();
        EXPECT_EQ(data.inputSpData().size(), 1);
    }
}

TEST(CompileCrp, TheTowedArrayIsStoredByChannel)
{
    SCrpData data;
    QString error;
    // The first line gives offset and electrode of A, then of B. Each further line gives a
    // channel, then offset and electrode of M and of N: 3 2 3 4 5 is channel 3 with M on electrode
    // 3 at 2 and N on electrode 5 at 4.
    ASSERT_EQ(compileCrp("0 1 10 2\n3 2 3 4 5\n1 2 3 4 5\n", &data, &error), CompileResult::Success)
        << error.toStdString();
    const SCrpConfiguration& configuration = data.crpDataInfo().crpConfiguration();
    EXPECT_EQ(unitText(configuration.ab().first), "1@0");
    EXPECT_EQ(unitText(configuration.ab().second), "2@10");
    // Channels are written from 1 and stored from 0, so 3 and 1 become the keys 2 and 0.
    ASSERT_EQ(configuration.cmn().keys(), QList<quint8>({0, 2}));
    EXPECT_EQ(unitText(configuration.cmn().value(2).first), "3@2");
    EXPECT_EQ(unitText(configuration.cmn().value(2).second), "5@4");

    // The electrodes themselves may repeat, as long as their offsets differ.
    ASSERT_EQ(compileCrp("0 1 10 1\n1 2 1 4 1\n", &data, &error), CompileResult::Success)
        << error.toStdString();
}

TEST(CompileCrp, ErrorsNameTheirLine)
{
    // Channels 1 to 3 are valid on Anvik. A channel is parsed as a whole number, so 02 is 2 again
    // while 2.0 is refused; the message quotes it as typed. Offsets may not be negative, and B may
    // not stand where A does, M not where B does, and N not where M does.
    const FailureCase cases[] = {
        {"\n0 1 10 2\n", "Line 1: line contains 0 entries instead of 4"},
        {"0 1 10\n", "Line 1: line contains 3 entries instead of 4"},
        {"-1 1 10 2\n", "Line 1: electrode X position \"-1\" is not valid"},
        {"0 1 nan 2\n", "Line 1: electrode X position \"nan\" is not valid"},
        {"0 1 0.0 2\n", "Line 1: electrode position (0.00, 0.00, 0.00) already exists"},
        {"0 x 10 2\n", "Line 1: A electrode \"x\" is not valid"},
        {"0 1 10 34\n", "Line 1: B electrode \"34\" is not valid"},
        {"0 1 10 2\n", "Line 2: can not find quadripoles entries"},
        {"0 1 10 2\n1 2 3 4\n", "Line 2: line contains 4 entries instead of 5"},
        {"0 1 10 2\n0 2 3 4 5\n", "Line 2: channel \"0\" is not valid"},
        {"0 1 10 2\n4 2 3 4 5\n", "Line 2: channel \"4\" is not valid"},
        {"0 1 10 2\n2.0 2 3 4 5\n", "Line 2: channel \"2.0\" is not valid"},
        {"0 1 10 2\n2 2 3 4 5\n02 2 3 4 5\n", "Line 3: channel \"02\" already exists"},
        {"0 1 10 2\n1 10 3 4 5\n", "Line 2: electrode position (10.00, 0.00, 0.00) already exists"},
        {"0 1 10 2\n1 4 3 4 5\n", "Line 2: electrode position (4.00, 0.00, 0.00) already exists"},
        {"0 1 10 2\n1 -4 3 4 5\n", "Line 2: electrode X position \"-4\" is not valid"},
        {"0 1 10 2\n1 2 3 4 50\n", "Line 2: N electrode \"50\" is not valid"},
        {"0 1 10 2\n1 2 3:1 4 5\n", "Line 2: M electrode \"3:1\" is not valid"},
    };
    for (const FailureCase& c : cases) {
        SCrpData data;
        SCrpDataInfo info;
        info.setInstrumentName("Kept");
        data.setCrpDataInfo(info);
        QString error;
        EXPECT_EQ(compileCrp(c.text, &data, &error), CompileResult::Failure);
        EXPECT_EQ(error, c.error) << c.text.toStdString();
        EXPECT_EQ(data.crpDataInfo().instrumentName(), "Kept");
    }
}
