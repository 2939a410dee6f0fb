/*
 * Feeds damaged copies of valid files to the readers and requires a copy to be either refused or
 * fit for use. The sample functions compile a schedule and give part of it measured values, so a
 * saved file holds results as well as pending steps. `fuzzFile` writes such a sample, keeps its
 * bytes as the reference and runs the damaged inputs under `guarded`. The QRX test has no writer
 * to call, so its bytes are put together by hand and it runs a shorter loop of its own.
 */
#include "Guard.h"
#include "Mutations.h"
#include "NextSteps.h"
#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "processing/data/PData.h"
#include "processing/data/PDataMaker.h"
#include "processing/data/PDataThread.h"
#include "processing/data/QrxReader.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/SEriData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"
#include "support/Bytes.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

template <class Document>
using Writer = FileResult (*)(const QString&, const Document&);
// A reader fills a document that the caller owns and that may already hold data; `fuzzFile`
// depends on this to see what a refused read does to it.
template <class Document>
using Reader = FileResult (*)(const QString&, Document&);

/// Feeds the damaged copies of the sample's file to `read`. Whatever loads must be saved and loaded again,
/// then survive `nextStep`.
template <class Document, class NextStep>
void fuzzFile(const QString& name, Writer<Document> write, Reader<Document> read, const Document& sample,
              NextStep&& nextStep)
{
    const QString path = QStringLiteral("sessions/fuzz");
    // A second path, so that saving what was loaded does not overwrite the damaged input at
    // `path`.
    const QString copyPath = QStringLiteral("sessions/fuzz copy");
    ASSERT_TRUE(write(path, sample));
    // Serves twice: as the source of the damaged copies and as the bytes that an untouched
    // document must give when saved. Writing the same document twice must therefore give the same
    // bytes.
    const QByteArray sound = fileContent(path);
    {
        // Without this check a reader that refuses everything would pass, since no damaged copy
        // would get as far as the save and `nextStep`.
        Document again;
        ASSERT_TRUE(read(path, again)) << "the sample itself must load";
    }

    int loaded = 0;
    const int visited = Mutations(name, sound).visit([&](const QByteArray& input, const QString& label) {
        // A failing ASSERT in here leaves just this inner lambda, not `fuzzFile`.
        guarded(label, [&] {
            makeFile(path, input);
            // Starts as the sample and not empty, so that a refused read has known content to
            // leave alone.
            Document document = sample;
            if (!read(path, document)) {
                // A refused file leaves the document as it was.
                ASSERT_TRUE(write(copyPath, document));
                // Comparing saved files needs no equality operator on the document, and covers
                // what the writer stores.
                EXPECT_EQ(fileContent(copyPath), sound) << qPrintable(label);
                return;
            }
            ++loaded;
            ASSERT_TRUE(write(copyPath, document)) << qPrintable(label);
            Document again;
            ASSERT_TRUE(read(copyPath, again)) << qPrintable(label) << ": what loads loads again once saved";
            // Gets the document from the first load, after it was saved, so the step may change it
            // freely.
            nextStep(document);
        });
    });
    // The counts are printed and not asserted; they show how many damaged inputs got past the
    // reader.
    std::printf("%s: %d inputs, %d loaded\n", qPrintable(name), visited, loaded);
}

// Callers dereference the result inside the compile call, so the compiler lives until that full
// expression ends; nothing may refer to it afterwards.
std::unique_ptr<InstrumentCompiler> compilerOf(const QString& model)
{
    return InstrumentCompiler::create(model);
}

/// The example schedule of nine electrodes, three steps measured.
SEriData eriSample()
{
    SEriData data;
    QString error;
    // The sample functions return a value, so they check with EXPECT: the bare `return` in ASSERT
    // compiles only in a void function.
    EXPECT_EQ(Compile::compileEri(":/examples/Example.erisch", *compilerOf(bovraModelName), &error, &data),
              CompileResult::Success)
        << qPrintable(error);
    continueEri(data, 3);
    return data;
}

// Measures at most the first two points. They stay in the one list next to the unmeasured points,
// and the edited copy has to be set back to take effect.
SVesData vesSample()
{
    SVesData data;
    QString error;
    EXPECT_EQ(Compile::compileVes(":/examples/Example.vessch", &error, &data), CompileResult::Success);
    QList<SVesDataUnit> points = data.vesData();
    for (int i = 0; i < 2 && i < points.size(); ++i) {
        SOutputVesDataUnit output;
        output.setOutputCurrent(100);
        output.setOutputVoltage(50);
        output.setInputVoltage(12.5F);
        output.setCoefficientOfVariation(0.5F);
        points[i].setOutputVesDataUnit(output);
    }
    data.setVesData(points);
    return data;
}

// Moves the first pending unit to the output list with made-up readings; a schedule without units
// is returned as compiled.
SSpData spSample()
{
    SSpData data;
    QString error;
    EXPECT_EQ(Compile::compileSp(":/examples/Example.spsch", {}, *compilerOf(anvikModelName), &error, &data),
              CompileResult::Success);
    QList<SSpDataUnit> pending = data.inputSpData();
    if (!pending.isEmpty()) {
        SSpDataUnit measured = pending.takeFirst();
        SOutputSpDataUnit output;
        QMap<quint8, SOutputSpDataSubUnit> channels;
        // Taking the channels from the unit's own input gives the output the same channel numbers.
        for (const quint8 channel : measured.inputSpDataUnit().cgmnx().keys()) {
            SOutputSpDataSubUnit values;
            values.setInputVoltageSamples({1, 2, 3});
            // Agrees with the samples: (1 + 2 + 3) / 3 = 2.
            values.setAverageInputVoltage(2);
            channels.insert(channel, values);
        }
        output.setChannelsOutputSpDataSubUnits(channels);
        measured.setOutputSpDataUnit(output);
        // Both lists are replaced, so the measured unit is no longer among the pending ones.
        data.setInputSpData(pending);
        data.setOutputSpData({measured});
    }
    return data;
}

SCrpData crpSample()
{
    SCrpData data;
    QString error;
    const QString path = QStringLiteral("schedules/Towed") + crpScheduleExtension;
    // The schedule must be on disk before `compileCrp` is given its path.
    makeFile(path, "0 1 10 2\n3 2 3 4 5\n1 2 3 4 5\n");
    EXPECT_EQ(Compile::compileCrp(path, *compilerOf(anvikModelName), &error, &data), CompileResult::Success);
    continueCrp(data);
    continueCrp(data);
    return data;
}

SWlData wlSample()
{
    SWlConfiguration configuration;
    configuration.setElectrodes(16);
    configuration.setElectrodesSpacing(1);
    configuration.setDepth(6);
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setAElectrodes({1});
    rip.setBElectrodes({4});
    rip.setMElectrodes({2});
    rip.setNElectrodes({3});
    configuration.setWlRipConfiguration(rip);
    SWlSpConfiguration sp;
    // Enabled along with the RIP part, so the sample covers both; their electrodes, 1 to 4, lie
    // within the 16 configured.
    sp.setEnabled(true);
    sp.setMElectrodes({1});
    sp.setNElectrodes({2});
    configuration.setWlSpConfiguration(sp);
    SWlDataInfo info;
    info.setInstrumentName(anvikModelName);
    info.setWlConfiguration(configuration);

    SWlData data;
    QString error;
    EXPECT_EQ(Compile::compileWl(info, *compilerOf(anvikModelName), &error, &data), CompileResult::Success)
        << qPrintable(error);
    data.setWlDataInfo(info);
    // The first depth measured: its steps as the session screen stores them.
    QList<SWlDataUnit> depths = data.inputWlData();
    if (!depths.isEmpty()) {
        SWlDataUnit depth = depths.takeFirst();
        // `continueEri` works on an `SEriData`, so the depth's steps go through a temporary one.
        // The step count is passed to have the whole depth measured, and the depth keeps its input
        // steps beside the output.
        SEriData asEri;
        asEri.setInputEriData(depth.inputEriData());
        continueEri(asEri, depth.inputEriData().size());
        depth.setOutputEriData(asEri.outputEriData());
        data.setInputWlData(depths);
        data.setOutputWlData({depth});
    }
    return data;
}

// Writes as many bytes as `T` has, lowest first, so the type argument sets the field width:
// `append<quint32>` of 1000 adds E8 03 00 00, while `append<quint8>` adds a single byte.
template <class T>
void append(QByteArray& bytes, T value)
{
    value = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A QRX file of format 122: three Wenner records on a 1 m line.
QByteArray qrxSample()
{
    // The runs of zeros keep later fields at their offsets. Before the records come 1 + 4 + 253 +
    // 1 + 1 + 3 + 4 + 68 = 335 bytes; a record takes 1 + 16 + 20 = 37, so the file has 335 + 3 *
    // 37 = 446.
    QByteArray bytes;
    append<quint8>(bytes, 122);
    append<quint32>(bytes, 3);
    bytes += QByteArray(253, '\0');
    append<quint8>(bytes, 1);
    append<quint8>(bytes, 10);
    bytes += QByteArray(3, '\0');
    append<quint32>(bytes, 1000);
    bytes += QByteArray(68, '\0');
    for (quint32 a = 1; a <= 3; ++a) {
        append<quint8>(bytes, 1);
        // Neighbouring electrodes, moved on by one per record: 1 2 3 4, then 2 3 4 5, then 3 4 5
        // 6.
        for (quint32 electrode : {a, a + 1, a + 2, a + 3})
            append(bytes, electrode);
        for (quint32 value : {600U, 25000U, 100000U, 1500U, 0U})
            append(bytes, value);
    }
    return bytes;
}

// Makes a project from the partly measured ERI sample and runs the calculation thread on it.
// `wait` must return before `data` is read, or the result could be taken while the thread still
// works on it.
PData projectSample()
{
    PData data;
    QString error;
    EXPECT_TRUE(PDataMaker::make(data, eriSample(), error)) << qPrintable(error);
    PDataThread thread(data);
    thread.start();
    thread.wait();
    return thread.data();
}

} // namespace

TEST(Fuzz, EriSessionsAreRefusedOrContinuedBuiltRecomputedAndExported)
{
    fuzzFile<SEriData>("ERI session", writeEriSession, readEriSession, eriSample(), [](SEriData& data) {
        continueEri(data, 2);
        buildRecomputeAndExport(data);
    });
}

TEST(Fuzz, SoundingSessionsAreRefusedOrExported)
{
    fuzzFile<SVesData>("VES session", writeVesSession, readVesSession, vesSample(),
                       [](SVesData& data) { exportTable(data); });
}

TEST(Fuzz, SelfPotentialSessionsAreRefusedOrExported)
{
    fuzzFile<SSpData>("SP session", writeSpSession, readSpSession, spSample(),
                      [](SSpData& data) { exportTable(data); });
}

TEST(Fuzz, TowedArraySessionsAreRefusedOrContinuedAndExported)
{
    fuzzFile<SCrpData>("CRP session", writeCrpSession, readCrpSession, crpSample(), [](SCrpData& data) {
        continueCrp(data);
        exportTable(data);
    });
}

TEST(Fuzz, WellLoggingSessionsAreRefusedOrContinuedAndExported)
{
    fuzzFile<SWlData>("WL session", writeWlSession, readWlSession, wlSample(), [](SWlData& data) {
        continueWl(data);
        exportTable(data);
    });
}

TEST(Fuzz, ProjectsAreRefusedOrRecomputedAndExported)
{
    fuzzFile<PData>("project", writeProject, readProject, projectSample(),
                    [](PData& data) { recomputeAndExport(data); });
}

TEST(Fuzz, QrxFilesAreRefusedOrBuiltRecomputedAndExported)
{
    const QByteArray sample = qrxSample();
    {
        SEriData data;
        ASSERT_TRUE(readQrx(sample, "Sample.qrx", &data));
    }
    int loaded = 0;
    const int visited = Mutations("QRX", sample).visit([&](const QByteArray& input, const QString& label) {
        guarded(label, [&] {
            // A fresh document for each input: here a refused input is simply dropped, with no
            // check of what it left behind.
            SEriData data;
            if (!readQrx(input, "Fuzz.qrx", &data))
                return;
            ++loaded;
            buildRecomputeAndExport(data);
        });
    });
    std::printf("QRX: %d inputs, %d loaded\n", visited, loaded);
}
