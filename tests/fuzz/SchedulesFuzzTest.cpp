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
#include "session/data/SCrpData.h"
#include "session/data/SEriData.h"
#include "session/data/SSpData.h"
#include "session/data/SVesData.h"
#include "support/Bytes.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

/// Feeds the damaged copies of a text file to `compile`, which says whether the text was taken.
template <class Compile>
void fuzzText(const QString& name, const QByteArray& sample, const QString& path, Compile&& compile)
{
    makeFile(path, sample);
    ASSERT_TRUE(compile()) << "the sample itself must be taken";
    int taken = 0;
    const int visited = Mutations(name, sample, true).visit([&](const QByteArray& input, const QString& label) {
        guarded(label, [&] {
            makeFile(path, input);
            taken += compile() ? 1 : 0;
        });
    });
    std::printf("%s: %d inputs, %d taken\n", qPrintable(name), visited, taken);
}

QByteArray example(const QString& name)
{
    return fileContent(QStringLiteral(":/examples/") + name);
}

const QString schedulePath = QStringLiteral("schedules/Fuzz");

bool compileAndContinueEri(const QString& path, const QString& model)
{
    SEriData data;
    QString error;
    if (Compile::compileEri(path, *InstrumentCompiler::create(model), &error, &data) != CompileResult::Success)
        return false;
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
    const QByteArray sample = "# X Y Z\r\n1 0 0 0\r\n2 1 0 0\r\n3 2 0 0\r\n4 3 0 0\r\n66 2.5 0 -1\r\n"
                              "\t# A B M N \r\n1 1 0 2 3\r\n2 66 3 2 0\r\n\r\n3 1 4 2 3\r\n4 1 2 3 66\r\n";
    fuzzText("ELECTRE sequence", sample, path, [&] {
        QString error;
        QByteArray schedule;
        if (!Electre::sequenceToSchedule(path, *instrument, true, &error, &schedule))
            return false;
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
    int loaded = 0;
    const int visited = Mutations("template", sample).visit([&](const QByteArray& input, const QString& label) {
        guarded(label, [&] {
            makeFile(path, input);
            DTemplate eriTemplate;
            if (!readTemplateFile(path, eriTemplate))
                return;
            ++loaded;
            ASSERT_TRUE(writeTemplateFile(copyPath, eriTemplate)) << qPrintable(label);
            DTemplate again;
            ASSERT_TRUE(readTemplateFile(copyPath, again)) << qPrintable(label);

            const DTemplateBase& base = eriTemplate.base;
            int quadripoles = 0;
            for (const DTemplateUnit& unit : eriTemplate.units) {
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
            if (InstrumentCompiler::create(base.instrumentName()))
                compileAndContinueEri(generated, base.instrumentName());
        });
    });
    std::printf("template: %d inputs, %d loaded\n", visited, loaded);
    EXPECT_GT(loaded, 0);
}
