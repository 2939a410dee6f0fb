/*
 * Times three stages of a project's life: building it from a session, recomputing it in
 * PDataThread and writing it through the exporters into a sink that only counts bytes. survey()
 * makes a synthetic session, built() joins several of them into one project, and recomputed() runs
 * the thread over that to its end. Each stage gets its input ready before the timed loop, so the
 * cost of the stage before it is not counted.
 */
#include "core/storage/Streams.h"
#include "processing/data/PDataMaker.h"
#include "processing/data/PDataThread.h"
#include "processing/export/ProjectExports.h"
#include "session/data/eri/SEriData.h"

#include <QIODevice>
#include <QRandomGenerator>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

constexpr int channels = 8;
constexpr int electrodesPerHub = 64;
constexpr int hubs = 4;

/// Lines per session of a project: a large project is many sessions, each with its own electrodes.
constexpr int sessionLines = 5000;

/// A surveyed line of four hubs on the surface whose electrodes stand slightly off a straight line, each
/// survey (`seed`) elsewhere, measured with dipole-dipole steps of eight channels, enough steps for `lines`
/// lines.
SEriData survey(int lines, quint32 seed = 17)
{
    // A fixed seed gives the same positions in every run, so timings of different runs compare
    // like with like.
    QRandomGenerator random(seed);
    SEriDataInfo info;
    HubsElectrodes<QVector3D> positions;
    for (int hub = 0; hub < hubs; ++hub) {
        for (int number = 1; number <= electrodesPerHub; ++number) {
            // Hub 1, number 1 stands at 65 * 2.5 = 162.5 m plus less than 0.3 m. The shift is
            // smaller than the 2.5 m step, so the electrodes keep their order along the line.
            const float x = float(hub * electrodesPerHub + number) * 2.5F + float(random.bounded(0.3));
            positions[quint8(hub)][quint8(number)] = {x, float(random.bounded(0.5)), 0};
        }
    }
    info.setHubsElectrodesPositions(positions);
    info.setGroupsNames({{0, "Dipole-dipole"}});
    SEriSettings settings;
    settings.setPauseSamples(20);
    settings.setPauseDelay(20);
    info.setEriSettings(settings);

    const auto electrode = [](int index) {
        // Turns a running index from 0 into a hub from 0 and a number from 1: index 63 is hub 0,
        // number 64, and index 64 is hub 1, number 1.
        return Electrode(quint8(index / electrodesPerHub), quint8(index % electrodesPerHub + 1));
    };
    QList<SEriDataUnit> units;
    const int total = hubs * electrodesPerHub;
    // Each unit holds eight lines, so the count is rounded up to whole units: 5000 lines take 625
    // units, and 10 lines would take two units with 16 lines.
    for (int step = 0; units.size() * channels < lines; ++step) {
        // With 256 electrodes a runs from 0 to 244 and then starts again. The farthest electrode
        // used is a + 3 + 7 = 254, so no index leaves the last hub.
        const int a = step % (total - channels - 3);
        SInputEriDataUnit input;
        input.setAbx({electrode(a), electrode(a + 1)});
        ChannelsMaskedPairs pairs;
        QMap<quint8, float> voltages;
        QMap<quint8, SCalculatedOutputEriDataSubUnit> results;
        ChannelSampleStacks pauses;
        for (int c = 0; c < channels; ++c) {
            pairs.insert(quint8(c), {1, {electrode(a + 2 + c), electrode(a + 3 + c)}});
            voltages.insert(quint8(c), 10.0F / float(c + 1));
            SCalculatedOutputEriDataSubUnit result;
            result.setResistivity(100);
            result.setChargeability(5);
            result.setCoefficientOfVariation(0.5F);
            results.insert(quint8(c), result);
            // Three stacks of 20 samples with alternating sign; they must agree with the 20 pause
            // samples in the settings and with the three time stamps below.
            pauses.insert(quint8(c),
                          SampleStacks{QVector<float>(20, 1), QVector<float>(20, -1), QVector<float>(20, 1)});
        }
        input.setCgmnx(pairs);
        SRawOutputEriDataUnit raw;
        raw.setPauseSamplesBeginningsTimeStamps({0, 1000, 2000});
        raw.setChannelsInputVoltagePauseSamples(pauses);
        SProcessedOutputEriDataUnit processed;
        processed.setAverageOutputCurrentPulseSample(100);
        processed.setAverageOutputVoltagePulseSample(100000);
        processed.setChannelsAverageInputVoltagePulseSamples(voltages);
        SCalculatedOutputEriDataUnit calculated;
        calculated.setChannelsCalculatedOutputEriDataSubUnits(results);
        SOutputEriDataUnit output;
        output.setRawOutputEriDataUnit(raw);
        output.setProcessedOutputEriDataUnit(processed);
        output.setCalculatedOutputEriDataUnit(calculated);
        SEriDataUnit unit;
        unit.setInputEriDataUnit(input);
        unit.setOutputEriDataUnit(output);
        units << unit;
    }
    SEriData data;
    data.setEriDataInfo(info);
    data.setOutputEriData(units);
    return data;
}

/// So many lines from sessions of `sessionLines` each: the electrodes that the exports list and the spacings
/// they look for grow with the project.
PData built(int lines)
{
    PData data;
    QString error;
    // 12000 lines become sessions of 5000, 5000 and 2000 with the seeds 17, 5017 and 10017, so no
    // two sessions share their positions.
    for (int done = 0; done < lines; done += sessionLines)
        PDataMaker::make(data, survey(std::min(sessionLines, lines - done), quint32(17 + done)), error);
    return data;
}

PData recomputed(int lines)
{
    PDataThread thread(built(lines));
    thread.start();
    // The data is read after the thread has ended, so the result is complete and nothing else is
    // writing to it.
    thread.wait();
    return thread.data();
}

/// Takes the text as a file would, and keeps only its length: growing one string of hundreds of megabytes
/// would be measured instead of the writers.
class Sink : public QIODevice
{
public:
    // The device has to be open before a QTextStream can write to it.
    Sink() { open(QIODevice::WriteOnly); }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char* /*data*/, qint64 /*maxSize*/) override { return -1; }
    qint64 writeData(const char* /*data*/, qint64 size) override
    {
        // Reporting the full size tells QIODevice that everything was taken; less would count as a
        // partial write.
        m_written += size;
        return size;
    }

private:
    qint64 m_written = 0;
};

void ProjectBuild(benchmark::State& state)
{
    // One session holds all the lines here, unlike in built(), so the electrodes stay at 256
    // however many lines there are.
    const SEriData session = survey(int(state.range(0)));
    for (auto _ : state) {
        // A fresh project for each pass, or each build would add to the lines of the one before.
        PData data;
        QString error;
        benchmark::DoNotOptimize(PDataMaker::make(data, session, error));
    }
}

void Recompute(benchmark::State& state)
{
    const PData data = built(int(state.range(0)));
    for (auto _ : state) {
        PDataThread thread(data);
        thread.start();
        thread.wait();
        benchmark::DoNotOptimize(thread.data().lxLines().size());
    }
}

void Export(benchmark::State& state)
{
    const PData data = recomputed(int(state.range(0)));
    for (auto _ : state) {
        Sink sink;
        QTextStream out(&sink);
        setUtf8Codec(&out);
        exportBert(data, out, true, false, false);
        exportBert(data, out, true, false, true);
        exportRes2dinv(data, out, "Line", true, false);
        exportRes3dinv(data, out, "Line", true);
        exportZondres2d(data, out, true, true, 20, false);
        exportErtlab(data, out, true);
        exportProsys(data, out, true, true, 20);
        exportExcel(data, out, true, nullptr);
        // QTextStream keeps text in its own buffer; without the flush the tail would be missing
        // from the count and from the measured time.
        out.flush();
        benchmark::DoNotOptimize(sink.written());
    }
}

} // namespace

BENCHMARK(ProjectBuild)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Recompute)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Export)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
