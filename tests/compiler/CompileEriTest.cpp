/*
 * Compiles ERI schedules from text or from the resources and compares results, error texts and
 * measuring steps. compileEriText writes the text to a schedule file and hands its path to
 * compileEri, which makes the compiler for the model and returns result, error and data together.
 * stepsText turns the data into short strings, so that a test can compare the whole sequence at
 * once. The hub written as 1 in a schedule has the key 0 in the data.
 */
#include "ScheduleFiles.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "models/Instrument.h"
#include "session/data/eri/SEriData.h"

#include <gtest/gtest.h>

namespace {

struct EriCompilation
{
    CompileResult result;
    QString error;
    SEriData data;
};

EriCompilation compileEri(const QString& path, const QString& model = anvikModelName,
                          const EnabledElectrodesQuestion& question = {})
{
    const auto compiler = InstrumentCompiler::create(model);
    // Starts as a failure with no error text and no data, so a test sees just what the call itself
    // stored.
    EriCompilation compilation{CompileResult::Failure, {}, {}};
    compilation.result =
        Compile::compileEri(path, *compiler, &compilation.error, &compilation.data, question);
    return compilation;
}

EriCompilation compileEriText(const QByteArray& text, const QString& model = anvikModelName,
                              const EnabledElectrodesQuestion& question = {})
{
    return compileEri(writeSchedule(text, eriScheduleExtension), model, question);
}

/// "1-2 / 0:3-4 1:4-5" per step: the current pair and the channels, on hub 0.
QStringList stepsText(const SEriData& data)
{
    QStringList steps;
    for (const SEriDataUnit& unit : data.inputEriData()) {
        const SInputEriDataUnit& input = unit.inputEriDataUnit();
        QString text =
            QStringLiteral("%1-%2 /").arg(input.abx().first.number()).arg(input.abx().second.number());
        for (auto channel = input.cgmnx().cbegin(); channel != input.cgmnx().cend(); ++channel) {
            text += QStringLiteral(" %1:%2-%3")
                        .arg(channel.key())
                        .arg(channel.value().second.first.number())
                        .arg(channel.value().second.second.number());
            // The number stored with the pair is a mask with bit g set for group g. Group 0 alone,
            // 1, is left out of the text; 9 is 8 + 1, groups 3 and 0.
            if (channel.value().first != 1)
                text += QStringLiteral("/%1").arg(channel.value().first);
        }
        steps << text;
    }
    return steps;
}

} // namespace

TEST(CompileEri, TheExampleScheduleCompiles)
{
    const EriCompilation compilation = compileEri(":/examples/Example.erisch", bovraModelName);
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    const SEriDataInfo& info = compilation.data.eriDataInfo();
    EXPECT_EQ(info.groupsNames(), (QMap<quint8, QString>{{0, "Schlumberger "}, {1, "Dipole-Dipole "}}));
    ASSERT_EQ(info.hubsElectrodesPositions().value(0).size(), 9);
    EXPECT_EQ(info.hubsElectrodesPositions().value(0).value(9), QVector3D(8, 0, 0));

    int channels = 0;
    for (const SEriDataUnit& unit : compilation.data.inputEriData()) {
        EXPECT_FALSE(unit.output());
        channels += unit.inputEriDataUnit().cgmnx().size();
    }
    // Each quadripole takes one channel, so the sum stays the same however they are packed into
    // steps.
    EXPECT_EQ(channels, 12 + 21);
}

TEST(CompileEri, QuadripolesArePackedByCurrentPairAndMeasuredInOrder)
{
    // The same quadripole in groups 0 and 3; 2 1 5 6 shares the current pair of 1 2 3 4.
    const EriCompilation compilation =
        compileEriText(anvikArrangement() + "ABMN First\n1 2 3 4\n2 1 5 6\n\nABMN\n3 4 5 6\n\n"
                                            "ABMN Third  group\n\nABMN\n1 2 3 4\n5 6 7 8\n");
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    // Pair 1-2 carries two channels: 3-4 with mask 9 for groups 0 and 3, and 5-6, whose current
    // pair was written 2 1. Groups 1 and 3 alone give the masks 2 and 8. Channel 1 stays idle
    // between two pairs that share no electrode.
    EXPECT_EQ(stepsText(compilation.data),
              QStringList({"1-2 / 0:5-6 2:3-4/9", "3-4 / 0:5-6/2", "5-6 / 0:7-8/8"}));
    // Every word of a name is followed by one blank, so "Third  group" loses its double space and
    // ends in a blank. A group without quadripoles still keeps its number.
    EXPECT_EQ(compilation.data.eriDataInfo().groupsNames(),
              (QMap<quint8, QString>{{0, "First "}, {1, ""}, {2, "Third group "}, {3, ""}}));
    EXPECT_TRUE(compilation.data.outputEriData().isEmpty());

    // 2-5 and 3-6 measure on electrode 4 right after 1-4 drove current through it.
    const EriCompilation ordered =
        compileEriText(anvikArrangement() + "ABMN\n1 4 2 3\n2 5 3 4\n3 6 4 5\n4 7 5 6\n");
    // 4-7 reads electrodes 5 and 6, which 1-4 has not driven, so it moves up to second place.
    // After it both remaining pairs read electrode 4, and they stay in file order.
    EXPECT_EQ(stepsText(ordered.data),
              QStringList({"1-4 / 0:2-3", "4-7 / 0:5-6", "2-5 / 0:3-4", "3-6 / 0:4-5"}));
}

TEST(CompileEri, CurrentPairsAreOrderedAndElectrodesMayBeWrittenWithTheirHub)
{
    const EriCompilation compilation = compileEriText(anvikArrangement() + "ABMN\n1:4 1 2 3\n");
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    // The prefix "1:" names the first hub. The current pair 4 1 comes out as 1-4, while M and N
    // stay as written.
    EXPECT_EQ(stepsText(compilation.data), QStringList{"1-4 / 0:2-3"});
}

TEST(CompileEri, ThirtyTwoGroupsAreTheMost)
{
    QByteArray groups;
    for (int group = 0; group < 32; ++group)
        groups += "ABMN\n1 2 3 4\n\n";
    const EriCompilation most = compileEriText(anvikArrangement() + groups);
    ASSERT_EQ(most.result, CompileResult::Success) << most.error.toStdString();
    // The same quadripole in 32 groups merges into one channel; with all 32 bits set, the signed
    // mask reads -1.
    EXPECT_EQ(most.data.inputEriData().first().inputEriDataUnit().cgmnx().first().first, -1);

    const EriCompilation tooMany = compileEriText(anvikArrangement() + groups + "ABMN\n1 2 3 4\n");
    EXPECT_EQ(tooMany.result, CompileResult::Failure);
    EXPECT_EQ(tooMany.error, "Line 108: only 32 quadripoles groups are supported");
}

TEST(CompileEri, ErrorsNameTheirLine)
{
    const QByteArray arrangement = anvikArrangement(); // lines 1 to 11
    // Lines count from 1, and a blank first line is not skipped. Electrodes and positions are
    // compared by value: 5 and 1:5 are the same, as are 1 2 3 and 1.0 2 3e0. X and Y may be
    // negative, Z may not. Electrode 0 is a valid number for the instrument but is not in the
    // arrangement, so it gets an error of its own.
    const struct
    {
        QByteArray text;
        const char* error;
    } cases[] = {
        {"Bovra\n", "Line 1: wrong instrument"},
        {"\nAnvik\n", "Line 1: wrong instrument"},
        {"Anvik Bovra\n", "Line 1: wrong instrument"},
        {"Anvik\n#xyz\n", "Line 2: can not find electrodes arrangement header (\"#XYZ\")"},
        {"Anvik\n#XYZ\n\n", "Line 3: can not find electrodes arrangement entries"},
        {"Anvik\n#XYZ\n1 0 0\n", "Line 3: line contains 3 entries instead of 4"},
        {"Anvik\n#XYZ\n34 0 0 0\n", "Line 3: electrode \"34\" is not valid"},
        {"Anvik\n#XYZ\n2:1 0 0 0\n", "Line 3: electrode \"2:1\" is not valid"},
        {"Anvik\n#XYZ\n5 0 0 0\n1:5 1 0 0\n", "Line 4: electrode \"1:5\" already exists"},
        {"Anvik\n#XYZ\n5 x 0 0\n", "Line 3: electrode X position \"x\" is not valid"},
        {"Anvik\n#XYZ\n5 0 nan 0\n", "Line 3: electrode Y position \"nan\" is not valid"},
        {"Anvik\n#XYZ\n5 -1 -2 -0.5\n", "Line 3: electrode Z position \"-0.5\" is not valid"},
        {"Anvik\n#XYZ\n5 0 0 inf\n", "Line 3: electrode Z position \"inf\" is not valid"},
        {"Anvik\n#XYZ\n5 1 2 3\n6 1.0 2 3e0\n",
         "Line 4: electrode position (1.00, 2.00, 3.00) already exists"},
        {arrangement, "Line 12: can not find quadripoles entries"},
        {arrangement + "\nABMN\n1 2 3 4\n", "Line 12: can not find quadripoles entries"},
        {arrangement + "ABMN\n\nABMN\n", "Line 16: can not find quadripoles entries"},
        {arrangement + "1 2 3 4\n", "Line 12: can not find quadripoles group header (\"ABMN\")"},
        {arrangement + "ABMN\n1 2 3\n", "Line 13: line contains 3 entries instead of 4"},
        {arrangement + "ABMN\n1 2 3 x\n", "Line 13: N electrode \"x\" is not valid"},
        {arrangement + "ABMN\n1 99 3 4\n", "Line 13: B electrode \"99\" is not valid"},
        {arrangement + "ABMN\n0 2 3 4\n",
         "Line 13: can not find A electrode \"0\" in electrodes arrangement"},
        {arrangement + "ABMN\n1 2 1:2 4\n", "Line 13: B electrode = M electrode"},
        {arrangement + "ABMN\n1 2 1 2\n", "Line 13: A electrode = M electrode"},
        {arrangement + "ABMN\n1 2 3 3\n", "Line 13: M electrode = N electrode"},
    };
    for (const auto& c : cases) {
        const EriCompilation compilation = compileEriText(c.text);
        EXPECT_EQ(compilation.result, CompileResult::Failure) << c.text.toStdString();
        EXPECT_EQ(compilation.error, c.error) << c.text.toStdString();
    }
}

TEST(CompileEri, AFileThatCannotBeReadSaysWhy)
{
    const EriCompilation compilation = compileEri("schedules/Missing.erisch");
    EXPECT_EQ(compilation.result, CompileResult::Failure);
    // The wording is left open; the error must only exist and name no line, since no line was
    // read.
    EXPECT_FALSE(compilation.error.isEmpty());
    EXPECT_FALSE(compilation.error.startsWith("Line"));
}

TEST(CompileEri, TheOperatorLeavesOutDisabledElectrodes)
{
    const QByteArray text = anvikArrangement() + "ABMN\n1 2 3 4\n4 5 6 7\n5 6 7 8\n";
    HubsElectrodeNumbers asked;
    QList<quint8> offered;
    // The callback gets the electrodes that the schedule uses and every number the instrument
    // offers, and returns those to leave out.
    const EriCompilation compilation = compileEriText(
        text, anvikModelName, [&](const HubsElectrodeNumbers& used, const QList<quint8>& numbers) {
            asked = used;
            offered = numbers;
            return HubsElectrodeNumbers{{0, {7}}};
        });
    ASSERT_EQ(compilation.result, CompileResult::Success) << compilation.error.toStdString();
    EXPECT_EQ(asked, (HubsElectrodeNumbers{{0, {1, 2, 3, 4, 5, 6, 7, 8}}}));
    ASSERT_EQ(offered.size(), 34);
    EXPECT_EQ(offered.first(), 0);
    EXPECT_EQ(offered.last(), 33);
    // Electrode 7 is N of the second quadripole and M of the third, so only the first remains.
    EXPECT_EQ(stepsText(compilation.data), QStringList{"1-2 / 0:3-4"});

    // Disabling everything in use leaves nothing to measure, which is a failure without a line
    // number.
    const EriCompilation allDisabled = compileEriText(
        text, anvikModelName, [](const HubsElectrodeNumbers& used, const QList<quint8>&) { return used; });
    EXPECT_EQ(allDisabled.result, CompileResult::Failure);
    EXPECT_EQ(allDisabled.error, "No data to work with");

    // An optional without a value cancels the compilation, which then gives neither an error text
    // nor data.
    const EriCompilation cancelled =
        compileEriText(text, anvikModelName, [](const HubsElectrodeNumbers&, const QList<quint8>&) {
            return std::optional<HubsElectrodeNumbers>();
        });
    EXPECT_EQ(cancelled.result, CompileResult::Cancelled);
    EXPECT_TRUE(cancelled.error.isEmpty());
    EXPECT_TRUE(cancelled.data.inputEriData().isEmpty());
}
