/*
 * Checks the conversion of an electrode sequence text into a schedule, and that the schedule can
 * in turn be compiled. convert() writes the sequence to one shared file, runs the conversion for
 * the named model and returns the outcome, the error and the schedule bytes. Successful cases
 * compare the whole schedule text or its end; failing ones compare the exact message with its line
 * number. As the file is overwritten by each conversion, the tests of one working directory can't
 * run at the same time.
 */
#include "compiler/Electre.h"

#include "ScheduleFiles.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "models/Instrument.h"
#include "session/data/eri/SEriData.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Relative to the working directory. Opening a file for writing doesn't create its folder, so
// "electre" has to exist beforehand.
const QString sequenceFile = QStringLiteral("electre/sequence.txt");

// Returns void because the ASSERT macros require it. The file is opened without text translation,
// so the \r\n in a sequence reaches the converter unchanged, and it is flushed and closed on
// return, before the converter opens it.
void writeSequence(const QByteArray& text)
{
    QFile file(sequenceFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

struct Conversion
{
    bool converted;
    QString error;
    QByteArray schedule;
};

// remoteOrder decides which remote electrode a 0 in the sequence stands for: when true, 0 among A
// and B becomes the lower one and 0 among M and N the upper one; when false, the other way round.
Conversion convert(const QString& model, const QByteArray& sequence, bool remoteOrder = true)
{
    writeSequence(sequence);
    const auto instrument = Instrument::create(model);
    Conversion conversion{false, {}, {}};
    conversion.converted = Electre::sequenceToSchedule(sequenceFile, *instrument, remoteOrder,
                                                       &conversion.error, &conversion.schedule);
    return conversion;
}

const QByteArray electrodes = "# X Y Z\n1 0 0 0\n2 1 0 0\n3 2 0 0\n# A B M N\n";

} // namespace

TEST(Electre, SequenceBecomesAScheduleWithHubsAndRemoteElectrodes)
{
    // Elvor: four hubs of 64 electrodes, remote electrodes 0 and 65.
    const QByteArray sequence = "# X Y Z\r\n1 0 0 0\r\n2 1 0 0\r\n3 2 0 0\r\n66 2.5 0 -1\r\n\t# A B M N \r\n"
                                "1 1 0 2 3\r\n2 66 3 2 0\r\n\r\n3 1 2 3 66\r\n";
    const Conversion forward = convert(elvorModelName, sequence);
    ASSERT_TRUE(forward.converted) << forward.error.toStdString();
    // 66 is the second electrode of the second hub, 66 - 64 = 2, written 2:2. Z loses its sign, so
    // -1 becomes 1.00. The remote electrodes missing from the sequence are added at -999999 and
    // 999999. The leading number of a quadripole is dropped, and the blank line ends the list, so
    // the third quadripole is left out.
    EXPECT_EQ(forward.schedule,
              "Elvor\n#XYZ\n"
              "1:1 0.00 0.00 0.00\n1:2 1.00 0.00 0.00\n1:3 2.00 0.00 0.00\n2:2 2.50 0.00 1.00\n"
              "1:0 -999999.00 0.00 0.00\n1:65 999999.00 0.00 0.00\n"
              "\nABMN ELECTRE\n"
              "1:1 1:0 1:2 1:3\n2:2 1:3 1:2 1:65\n");

    const Conversion reverse = convert(elvorModelName, sequence, false);
    ASSERT_TRUE(reverse.converted);
    // The same zeros with the remote electrodes swapped: B is now 1:65 and N is 1:0.
    EXPECT_TRUE(reverse.schedule.endsWith("ABMN ELECTRE\n1:1 1:65 1:2 1:3\n2:2 1:3 1:2 1:0\n"));
}

TEST(Electre, TheScheduleCompiles)
{
    const Conversion conversion = convert(elvorModelName, "# X Y Z\n1 0 0 0\n2 1 0 0\n3 2 0 0\n66 2.5 0 -1\n"
                                                          "# A B M N\n1 1 0 2 3\n2 66 3 2 0\n");
    ASSERT_TRUE(conversion.converted) << conversion.error.toStdString();
    SEriData data;
    QString error;
    ASSERT_EQ(Compile::compileEri(writeSchedule(conversion.schedule, eriScheduleExtension),
                                  *InstrumentCompiler::create(elvorModelName), &error, &data),
              CompileResult::Success)
        << error.toStdString();
    EXPECT_EQ(data.inputEriData().size(), 2);
    // Hubs count from 0 in the compiled data, so 2:2 of the schedule is found under hub 1,
    // electrode 2.
    EXPECT_EQ(data.eriDataInfo().hubsElectrodesPositions().value(1).value(2), QVector3D(2.5F, 0, 1));
    EXPECT_EQ(data.eriDataInfo().groupsNames(), (QMap<quint8, QString>{{0, "ELECTRE "}}));
}

TEST(Electre, ARemoteElectrodeInTheArrangementKeepsItsPosition)
{
    const Conversion conversion = convert(anvikModelName, "# X Y Z\n0 -500 0 0\n1 0 0 0\n2 1 0 0\n"
                                                          "# A B M N\n1 0 1 2 0\n");
    ASSERT_TRUE(conversion.converted) << conversion.error.toStdString();
    // Electrode 0 keeps its -500 m from the sequence; just the missing 33 gets a default position.
    // In the quadripole, 0 as A becomes 1:0 and 0 as N becomes 1:33.
    EXPECT_EQ(conversion.schedule,
              "Anvik\n#XYZ\n1:0 -500.00 0.00 0.00\n1:1 0.00 0.00 0.00\n1:2 1.00 0.00 0.00\n"
              "1:33 999999.00 0.00 0.00\n\nABMN ELECTRE\n1:0 1:1 1:2 1:33\n");
}

TEST(Electre, ErrorsNameTheLineAndStopTheConversion)
{
    // Anvik: one hub of 32 electrodes, remote electrodes 0 and 33.
    const struct
    {
        QByteArray sequence;
        const char* error;
    } cases[] = {
        {"#X Y Z\n", "Line 1: can not find electrodes arragement header (\"# X Y Z\")"},
        {"# x y z\n", "Line 1: can not find electrodes arragement header (\"# X Y Z\")"},
        {"", "Line 1: can not find electrodes arragement header (\"# X Y Z\")"},
        {"# X Y Z\n", "Line 2: unexpected empty line"},
        {"# X Y Z\n1 0 0 0\n \n", "Line 3: unexpected empty line"},
        {"# X Y Z\n1 0 0\n", "Line 2: line contains 3 entries instead of 4"},
        {"# X Y Z\n# A B M N\n", "Line 2: can not find electrodes arrangement entries"},
        {"# X Y Z\n33 0 0 0\n", "Line 2: electrode \"33\" is not valid"},
        {"# X Y Z\n-1 0 0 0\n", "Line 2: electrode \"-1\" is not valid"},
        {"# X Y Z\n1.0 0 0 0\n", "Line 2: electrode \"1.0\" is not valid"},
        {"# X Y Z\n1 0 0 0\n01 1 0 0\n", "Line 3: electrode \"01\" already exists"},
        {"# X Y Z\n1 a 0 0\n", "Line 2: electrode X position \"a\" is not valid"},
        {"# X Y Z\n1 0 inf 0\n", "Line 2: electrode Y position \"inf\" is not valid"},
        {"# X Y Z\n1 0 0 nan\n", "Line 2: electrode Z position \"nan\" is not valid"},
        {"# X Y Z\n1 1 2 -3\n2 1 2 3\n", "Line 3: electrode position (1.00, 2.00, 3.00) already exists"},
        // Told apart as the schedule would hold them.
        {"# X Y Z\n1 1.001 0 0\n2 1.002 0 0\n",
         "Line 3: electrode position (1.00, 0.00, 0.00) already exists"},
        // Where a remote electrode that the sequence leaves out would stand.
        {"# X Y Z\n1 999999 0 0\n# A B M N\n",
         "Line 3: electrode position (999999.00, 0.00, 0.00) already exists"},
        {electrodes, "Line 6: can not find quadripoles entries"},
        {electrodes + "\n1 1 2 3 0\n", "Line 6: can not find quadripoles entries"},
        {electrodes + "1 1 2 3\n", "Line 6: line contains 4 entries instead of 5"},
        {electrodes + "1 x 2 3 0\n", "Line 6: A electrode \"x\" is not valid"},
        {electrodes + "1 1 2 3 34\n", "Line 6: N electrode \"34\" is not valid"},
        {electrodes + "1 1 2 3 -1\n", "Line 6: N electrode \"-1\" is not valid"},
        {electrodes + "1 1 2 3 4\n", "Line 6: can not find N electrode \"4\" in electrodes arrangement"},
        {electrodes + "1 1 2 3 0\n2 1 2 1 2\n", "Line 7: A electrode = M electrode"},
        {electrodes + "1 0 0 1 2\n", "Line 6: A electrode = B electrode"},
        {electrodes + "1 1 2 3 3\n", "Line 6: M electrode = N electrode"},
    };
    for (const auto& c : cases) {
        // The sequence is streamed on failure because several cases share the same message.
        const Conversion conversion = convert(anvikModelName, c.sequence);
        EXPECT_FALSE(conversion.converted) << c.sequence.toStdString();
        EXPECT_EQ(conversion.error, c.error) << c.sequence.toStdString();
    }
}

TEST(Electre, AFileThatCannotBeReadSaysWhy)
{
    const auto instrument = Instrument::create(anvikModelName);
    QString error;
    QByteArray schedule;
    // Only the form of the message is checked: there must be one, and it must not look like an
    // error in a line of the sequence.
    EXPECT_FALSE(Electre::sequenceToSchedule("electre/missing.txt", *instrument, true, &error, &schedule));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.startsWith("Line"));
}
