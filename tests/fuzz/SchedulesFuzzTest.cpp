/*
 * Feeds damaged schedules, sequences, templates and well-logging configurations to the code that
 * takes them in, and puts what it accepts through the next stages. The text tests share
 * fuzzText(), which writes each input to a file and then calls the test's lambda; the lambda reads
 * from the same path, so the two must agree on it. The template test keeps its own loop to compare
 * saved files, and the configuration test draws values instead of damaging bytes. Refusal is an
 * ordinary outcome; each test prints how many inputs got through.
 */
#include "Guard.h"
#include "Mutations.h"
#include "NextSteps.h"
#include "compiler/Compile.h"
#include "compiler/Electre.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "design/data/Generation.h"
#include "design/data/ScheduleText.h"
#include "design/data/TemplateFile.h"
#include "models/Instrument.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/SEriData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"
#include "support/Bytes.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

/// Feeds the damaged copies of a text file to `compile`, which says whether the text was taken.
template <class Compile>
void fuzzText(const QString& name, const QByteArray& sample, const QString& path, Compile&& compile)
{
    makeFile(path, sample);
    // Without this check a broken sample would go unnoticed: every input could be refused and the
    // series would still pass. The assertion returns from the function, which therefore has to be
    // void.
    ASSERT_TRUE(compile()) << "the sample itself must be taken";
    int taken = 0;
    const int visited =
        Mutations(name, sample, true).visit([&](const QByteArray& input, const QString& label) {
            guarded(label, [&] {
                makeFile(path, input);
                taken += compile() ? 1 : 0;
            });
        });
    std::printf("%s: %d inputs, %d taken\n", qPrintable(name), visited, taken);
}

QByteArray example(const QString& name)
{
    // The ":/" prefix reads from the Qt resources, so the sample does not depend on the working
    // directory.
    return fileContent(QStringLiteral(":/examples/") + name);
}

const QString schedulePath = QStringLiteral("schedules/Fuzz");

bool compileAndContinueEri(const QString& path, const QString& model)
{
    SEriData data;
    QString error;
    // `model` must be a name that create() knows, as its result is dereferenced at once.
    if (Compile::compileEri(path, *InstrumentCompiler::create(model), &error, &data) !=
        CompileResult::Success)
        return false;
    // Measuring comes first, so the project is built from a session with up to three measured
    // steps.
    continueEri(data, 3);
    buildRecomputeAndExport(data);
    return true;
}

} // namespace

TEST(Fuzz, EriSchedulesAreRefusedOrCompiledIntoSessionsThatCanBeMeasured)
{
    const QString path = schedulePath + eriScheduleExtension;
    fuzzText("ERI schedule", example("Example.erisch"), path,
             [&] { return compileAndContinueEri(path, bovraModelName); });
}

TEST(Fuzz, VesSchedulesAreRefusedOrCompiledIntoSessionsThatCanBeExported)
{
    const QString path = schedulePath + vesScheduleExtension;
    fuzzText("VES schedule", example("Example.vessch"), path, [&] {
        SVesData data;
        QString error;
        if (Compile::compileVes(path, &error, &data) != CompileResult::Success)
            return false;
        // The session is exported just as compiled, with no reply made up for it.
        exportTable(data);
        return true;
    });
}

TEST(Fuzz, SpSchedulesAreRefusedOrCompiledIntoSessionsThatCanBeExported)
{
    const QString path = schedulePath + spScheduleExtension;
    const auto compiler = InstrumentCompiler::create(anvikModelName);
    fuzzText("SP schedule", example("Example.spsch"), path, [&] {
        SSpData data;
        QString error;
        // The second argument is the same for every input, so only the text varies.
        if (Compile::compileSp(path, {{0, {3}}}, *compiler, &error, &data) != CompileResult::Success)
            return false;
        exportTable(data);
        return true;
    });
}

TEST(Fuzz, CrpSchedulesAreRefusedOrCompiledIntoSessionsThatCanBeMeasured)
{
    const QString path = schedulePath + crpScheduleExtension;
    const auto compiler = InstrumentCompiler::create(anvikModelName);
    fuzzText("CRP schedule", "0 1 10 2\n3 2 3 4 5\n1 2 3 4 5\n", path, [&] {
        SCrpData data;
        QString error;
        if (Compile::compileCrp(path, *compiler, &error, &data) != CompileResult::Success)
            return false;
        // Adds one measured unit first, so that the table has a result to show.
        continueCrp(data);
        exportTable(data);
        return true;
    });
}

TEST(Fuzz, ElectreSequencesAreRefusedOrConvertedIntoSchedulesThatCompile)
{
    const QString path = QStringLiteral("electre/sequence.txt");
    const QString converted = schedulePath + eriScheduleExtension;
    const auto instrument = Instrument::create(elvorModelName);
    // This must be accepted undamaged, quirks included: CRLF line ends, a tab before the second
    // header, a blank line between rows, number 66 out of sequence and a 0 in the last column.
    const QByteArray sample = "# X Y Z\r\n1 0 0 0\r\n2 1 0 0\r\n3 2 0 0\r\n4 3 0 0\r\n66 2.5 0 -1\r\n"
                              "\t# A B M N \r\n1 1 0 2 3\r\n2 66 3 2 0\r\n\r\n3 1 4 2 3\r\n4 1 2 3 66\r\n";
    fuzzText("ELECTRE sequence", sample, path, [&] {
        QString error;
        QByteArray schedule;
        if (!Electre::sequenceToSchedule(path, *instrument, true, &error, &schedule))
            return false;
        // Goes to a second file, because `path` holds the input. What counts as taken is the
        // conversion, so the compiler's verdict is ignored.
        makeFile(converted, schedule);
        // A converted sequence may still be refused by the compiler, with a message; it must not crash it.
        compileAndContinueEri(converted, elvorModelName);
        return true;
    });
}

TEST(Fuzz, TemplatesAreRefusedOrGenerateQuadripolesAndSchedules)
{
    const QString path = QStringLiteral("templates/Fuzz") + eriTemplateExtension;
    const QString copyPath = QStringLiteral("templates/Fuzz copy") + eriTemplateExtension;
    const QString generated = schedulePath + eriScheduleExtension;
    const QByteArray sample = example("Example.eritem");
    makeFile(path, sample);
    DTemplate soundTemplate;
    ASSERT_TRUE(readTemplateFile(path, soundTemplate));
    ASSERT_TRUE(writeTemplateFile(copyPath, soundTemplate));
    // The reference is the template as the writer saves it, not the sample, whose bytes may
    // differ.
    const QByteArray soundBytes = fileContent(copyPath);
    int loaded = 0;
    const int visited =
        Mutations("template", sample).visit([&](const QByteArray& input, const QString& label) {
            guarded(label, [&] {
                makeFile(path, input);
                // Starts from the sound template, so anything that a failed read has already
                // changed can show up in the saved copy.
                DTemplate eriTemplate = soundTemplate;
                if (!readTemplateFile(path, eriTemplate)) {
                    // A refused file leaves the template as it was.
                    ASSERT_TRUE(writeTemplateFile(copyPath, eriTemplate));
                    EXPECT_EQ(fileContent(copyPath), soundBytes) << qPrintable(label);
                    return;
                }
                ++loaded;
                ASSERT_TRUE(writeTemplateFile(copyPath, eriTemplate)) << qPrintable(label);
                DTemplate again;
                // What the writer saved must be readable again; the contents are not compared.
                ASSERT_TRUE(readTemplateFile(copyPath, again)) << qPrintable(label);

                const DTemplateBase& base = eriTemplate.base;
                int quadripoles = 0;
                for (const DTemplateUnit& unit : eriTemplate.units) {
                    // Runs before the isSound() test, so generating and plotting have to cope with
                    // unsound bases too.
                    forEachQuadripole(base, unit, true, [&](const DQuadripole&) { ++quadripoles; });
                    static_cast<void>(plotData(base, unit));
                }
                if (!base.isSound())
                    return;
                QString text;
                QTextStream out(&text);
                writeScheduleText(out, base, eriTemplate.units, true);
                out.flush();
                makeFile(generated, text.toUtf8());
                // The name comes from the damaged file and may have no compiler;
                // compileAndContinueEri() would dereference the null result.
                if (InstrumentCompiler::create(base.instrumentName()))
                    compileAndContinueEri(generated, base.instrumentName());
            });
        });
    std::printf("template: %d inputs, %d loaded\n", visited, loaded);
    // The first input is the sample itself, so zero means that even that one was not loaded.
    EXPECT_GT(loaded, 0);
}

TEST(Fuzz, WellLoggingConfigurationsAreRefusedOrCompiledWithinBounds)
{
    // The configuration of a damaged session, value by value: no sound cable, probe or depth is assumed.
    const float lengths[] = {0.1F, 0.5F, 1, 0.001F, 1e-7F, 20, 1e6F, 4.3e6F, 1e30F, 0, -1};
    const float depths[] = {10, 200, 1000, 0, 3000, 1e5F, 4.3e6F, 1e12F, 1e30F, -5};
    const quint8 counts[] = {24, 32, 16, 0, 1, 2, 255};
    const auto compiler = InstrumentCompiler::create(anvikModelName);
    // Serves only as a seeded source of numbers: the sample is empty and visit() is not called.
    Mutations mutations("WL configuration", {});
    // The first three values of each list are sound, and taken three times in four.
    const auto pick = [&](const auto& values) {
        // The draw from the whole list can hit the sound values too: for the 7 counts, an unsound
        // one comes up in 1/4 * 4/7 = 1/7 of the picks. Each list needs at least three values, the
        // sound ones in front.
        return values[mutations.below(mutations.below(4) == 0 ? std::size(values) : 3)];
    };
    const auto numbers = [&](int count) {
        QVector<quint8> electrodes;
        // Three in four are 1 to 8, the others 0 to 255. A count of 0 gives an empty list.
        for (int i = 0; i < count; ++i)
            electrodes << quint8(mutations.below(4) == 0 ? mutations.below(256) : 1 + mutations.below(8));
        return electrodes;
    };
    int compiled = 0;
    const int count = alteredInputCount();
    // All draws for a configuration are made before it is compiled, so a refusal does not shift
    // the ones that follow. Configuration 5 still depends on the draws for 0 to 4.
    for (int index = 0; index < count; ++index) {
        guarded(QStringLiteral("WL configuration %1").arg(index), [&] {
            SWlConfiguration configuration;
            configuration.setElectrodes(pick(counts));
            configuration.setElectrodesSpacing(pick(lengths));
            configuration.setDepth(pick(depths));
            // Reaches 39, which is beyond the count when that is 24 or 32.
            configuration.setHubsDisabledElectrodes({{0, {quint8(mutations.below(40))}}});
            const int probes = 1 + int(mutations.below(4));
            SWlRipConfiguration rip;
            rip.setEnabled(mutations.below(2) == 0);
            rip.setAElectrodes(numbers(probes));
            rip.setBElectrodes(numbers(probes));
            rip.setMElectrodes(numbers(probes));
            // One time in eight the N list is one shorter than the other three, and empty when
            // there is one probe.
            rip.setNElectrodes(numbers(probes - int(mutations.below(8) == 0)));
            configuration.setWlRipConfiguration(rip);
            SWlSpConfiguration sp;
            sp.setEnabled(mutations.below(2) == 0);
            sp.setMElectrodes(numbers(probes));
            sp.setNElectrodes(numbers(probes));
            configuration.setWlSpConfiguration(sp);
            SWlDataInfo info;
            info.setInstrumentName(anvikModelName);
            info.setWlConfiguration(configuration);
            SWlData data;
            QString error;
            if (Compile::compileWl(info, *compiler, &error, &data) != CompileResult::Success)
                return;
            ++compiled;
            exportTable(data);
        });
    }
    std::printf("WL configuration: %d inputs, %d compiled\n", count, compiled);
}
