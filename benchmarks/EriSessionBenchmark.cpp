/*
 * Times saving and loading a whole ERI session file and, beside it, writing and reading just the
 * sample arrays of the same session, so that the gap shows what the session format costs. The four
 * benchmarks share one synthetic session, built on first use and not changed afterwards. The bare
 * writer and reader form a private format: they must agree on the order of fields, the stream
 * version and the number of steps. On Linux the save also measures how far its memory peak rises.
 */
#include "core/storage/Streams.h"
#include "session/data/eri/SEriData.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef Q_OS_LINUX
#include <QTextStream>
#endif

namespace {

// A long measured ERI session: 2,000 steps of 13 channels, 6 pulses of 8 samples and 6 pauses of 50.
constexpr int steps = 2000;
constexpr int channels = 13;
constexpr int cycles = 6;
constexpr int pulseSamples = 8;
constexpr int pauseSamples = 50;

// Makes one block per cycle, with the sign turning from block to block, and adds a ripple of 0 to
// 0.096 so that neighbouring samples differ. With level 50, seed 0 and 8 samples, block 1 begins
// at -50 + 0.008 = -49.992. The ripple repeats every 97 seeds.
SampleStacks blocks(int samples, float level, int seed)
{
    SampleStacks stacks;
    for (int block = 0; block < cycles; ++block) {
        QVector<float> values(samples);
        for (int i = 0; i < samples; ++i)
            values[i] = (block % 2 == 0 ? level : -level) + float((seed + block * samples + i) % 97) * 0.001F;
        stacks << values;
    }
    return stacks;
}

// Builds the raw data of one step. The step number seeds the ripple, so neighbouring steps hold
// different samples, while step 97 repeats those of step 0.
SRawOutputEriDataUnit reply(int step)
{
    SRawOutputEriDataUnit raw;
    raw.setCycles(cycles);
    raw.setPulseSamples(pulseSamples);
    raw.setPauseSamples(pauseSamples);
    TimeStamps pulses;
    TimeStamps pauses;
    for (int block = 0; block < cycles; ++block) {
        // Each pause begins halfway through its period: block 2 has its pulse at 4000 and its
        // pause at 5000.
        pulses << block * 2000;
        pauses << block * 2000 + 1000;
    }
    raw.setPulseSamplesBeginningsTimeStamps(pulses);
    raw.setPauseSamplesBeginningsTimeStamps(pauses);
    raw.setOutputCurrentPulseSamples(blocks(pulseSamples, 50, step));
    raw.setOutputCurrentPauseSamples(blocks(pauseSamples, 0.1F, step));
    raw.setOutputVoltagePulseSamples(blocks(pulseSamples, 100000, step));
    raw.setOutputVoltagePauseSamples(blocks(pauseSamples, 10, step));
    ChannelSampleStacks pulseChannels;
    ChannelSampleStacks pauseChannels;
    for (int c = 0; c < channels; ++c) {
        // The level falls with the channel number: channel 0 gets 100 in the pulse and channel 3
        // gets 25. Adding 1 keeps channel 0 from dividing by zero.
        pulseChannels.insert(quint8(c), blocks(pulseSamples, 100.0F / float(c + 1), step + c));
        pauseChannels.insert(quint8(c), blocks(pauseSamples, 1.0F / float(c + 1), step + c));
    }
    raw.setChannelsInputVoltagePulseSamples(pulseChannels);
    raw.setChannelsInputVoltagePauseSamples(pauseChannels);
    return raw;
}

SEriData session()
{
    SEriDataInfo info;
    HubsElectrodes<QVector3D> positions;
    for (int number = 1; number <= 64; ++number)
        positions[0][quint8(number)] = {float(number) * 2.5F, 0, 0};
    info.setHubsElectrodesPositions(positions);
    SEriData data;
    data.setEriDataInfo(info);
    for (int step = 0; step < steps; ++step) {
        // Keeps every pair on the line: a runs from 1 to 48, so the highest electrode used is 48 +
        // 3 + 12 = 63, within the 64 given positions above.
        const int a = 1 + step % (64 - channels - 3);
        SInputEriDataUnit input;
        input.setAbx({Electrode(0, quint8(a)), Electrode(0, quint8(a + 1))});
        ChannelsMaskedPairs pairs;
        for (int c = 0; c < channels; ++c)
            pairs.insert(quint8(c), {1, {Electrode(0, quint8(a + 2 + c)), Electrode(0, quint8(a + 3 + c))}});
        input.setCgmnx(pairs);

        const SRawOutputEriDataUnit raw = reply(step);
        // Each stage is made from the ones before it: processed from raw, then calculated from the
        // positions, the input and the processed values. The positions must therefore be in info
        // before this loop.
        const SProcessedOutputEriDataUnit processed(raw);
        SOutputEriDataUnit output;
        output.setTimeStamp(QDateTime(QDate(2026, 5, 4), QTime(10, 0)).addSecs(step * 20));
        output.setRawOutputEriDataUnit(raw);
        output.setProcessedOutputEriDataUnit(processed);
        output.setCalculatedOutputEriDataUnit(SCalculatedOutputEriDataUnit(info, input, processed));
        output.setDynamicOutputEriDataUnit(SDynamicOutputEriDataUnit(raw));
        SEriDataUnit unit;
        unit.setInputEriDataUnit(input);
        unit.setOutputEriDataUnit(output);
        data.appendOutputEriDataUnit(unit);
    }
    return data;
}

// Built at the first call and kept for the run. Callers fetch it before their timed loop, so
// building it is not in their figures.
const SEriData& measuredSession()
{
    static const SEriData data = session();
    return data;
}

/// The samples of every reply, with nothing around them.
void writeBareSamples(QDataStream& stream, const SRawOutputEriDataUnit& raw)
{
    // Nothing marks the fields in the stream, so readBareSamples must take them in exactly this
    // order. A field added here has to be added there at the same place.
    stream << raw.pulseSamplesBeginningsTimeStamps() << raw.pauseSamplesBeginningsTimeStamps()
           << raw.outputCurrentPulseSamples() << raw.outputCurrentPauseSamples()
           << raw.outputVoltagePulseSamples() << raw.outputVoltagePauseSamples()
           << raw.channelsInputVoltagePulseSamples() << raw.channelsInputVoltagePauseSamples();
}

// Counterpart of writeBareSamples. The cycle and sample counts are not in the stream, so the unit
// returned keeps its defaults for them.
SRawOutputEriDataUnit readBareSamples(QDataStream& stream)
{
    TimeStamps pulseStamps;
    TimeStamps pauseStamps;
    // In stream order: current in pulse, current in pause, voltage in pulse, voltage in pause.
    SampleStacks stacks[4];
    ChannelSampleStacks pulseChannels;
    ChannelSampleStacks pauseChannels;
    stream >> pulseStamps >> pauseStamps >> stacks[0] >> stacks[1] >> stacks[2] >> stacks[3] >>
        pulseChannels >> pauseChannels;
    SRawOutputEriDataUnit raw;
    raw.setPulseSamplesBeginningsTimeStamps(pulseStamps);
    raw.setPauseSamplesBeginningsTimeStamps(pauseStamps);
    raw.setOutputCurrentPulseSamples(stacks[0]);
    raw.setOutputCurrentPauseSamples(stacks[1]);
    raw.setOutputVoltagePulseSamples(stacks[2]);
    raw.setOutputVoltagePauseSamples(stacks[3]);
    raw.setChannelsInputVoltagePulseSamples(pulseChannels);
    raw.setChannelsInputVoltagePauseSamples(pauseChannels);
    return raw;
}

void writeBareFile(const QString& path, const SEriData& data)
{
    // QSaveFile writes to a temporary file, and the data appears under the path only at commit().
    // The commit is thus part of the time measured.
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream stream(&file);
    // Has to come before the first value and match the reader, since the version decides how Qt
    // types and floats are encoded.
    setDataStreamVersion(&stream);
    // No number of units is written ahead of them; the reader counts on the constant steps.
    for (const SEriDataUnit& unit : data.outputEriData())
        writeBareSamples(stream, unit.outputEriDataUnit().rawOutputEriDataUnit());
    file.commit();
}

#ifdef Q_OS_LINUX
/// The process's resident memory in kB, now ("VmRSS") or at its peak ("VmHWM").
qint64 residentKilobytes(const QString& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    QTextStream lines(&status);
    // A null line marks the end of the file, whereas a blank one would not stop the search.
    for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
        // The colon makes the whole name match. From "VmRSS:   123456 kB" the text after the colon
        // is trimmed and its first word gives 123456.
        if (line.startsWith(field + ':'))
            return line.section(':', 1).trimmed().section(' ', 0, 0).toLongLong();
    }
    return -1;
}

/// Lets the next "VmHWM" start from the memory in use now.
bool resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}
#endif

void EriSessionSave(benchmark::State& state)
{
    const SEriData& data = measuredSession();
    const QTemporaryDir directory;
    const QString path = directory.filePath("a.erises");
    // Stays 0 where the peak is not measured, so extraPerFile then reads 0 rather than a true
    // share.
    qint64 extra = 0;
    for (auto _ : state) {
#ifdef Q_OS_LINUX
        // The peak is reset first; otherwise an earlier pass, or building the session, could hide
        // what this save takes.
        const bool measured = resetPeak();
        const qint64 before = residentKilobytes("VmRSS");
#endif
        if (!writeEriSession(path, data))
            state.SkipWithError("the session was not written");
#ifdef Q_OS_LINUX
        // Keeps the largest rise of all passes. Both readings are in kB.
        if (measured)
            extra = std::max(extra, residentKilobytes("VmHWM") - before);
#endif
    }
    // Every pass writes to the same path, so this is the size of one file. It also scales the
    // memory figure: 2048 kB extra for a file of 4 MiB gives 0.5.
    const qint64 fileBytes = QFileInfo(path).size();
    state.counters["fileMiB"] = double(fileBytes) / (1024 * 1024);
    // The memory a save takes beyond what the session already holds, as a share of the file.
    state.counters["extraPerFile"] = double(extra * 1024) / double(fileBytes);
}

void BareSamplesWrite(benchmark::State& state)
{
    const SEriData& data = measuredSession();
    const QTemporaryDir directory;
    const QString path = directory.filePath("samples");
    for (auto _ : state)
        writeBareFile(path, data);
    state.counters["fileMiB"] = double(QFileInfo(path).size()) / (1024 * 1024);
}

void EriSessionLoad(benchmark::State& state)
{
    const QTemporaryDir directory;
    const QString path = directory.filePath("a.erises");
    // Written once before the loop, so only reading is timed.
    if (!writeEriSession(path, measuredSession()))
        state.SkipWithError("the session was not written");
    for (auto _ : state) {
        SEriData read;
        // Counting the steps too keeps a session that came back short from passing as a load.
        if (!readEriSession(path, read) || read.outputEriData().size() != steps)
            state.SkipWithError("the session was not read");
        benchmark::DoNotOptimize(read);
    }
}

void BareSamplesRead(benchmark::State& state)
{
    const QTemporaryDir directory;
    const QString path = directory.filePath("samples");
    writeBareFile(path, measuredSession());
    for (auto _ : state) {
        // Opened anew on each pass so that reading starts at the first byte.
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QDataStream stream(&file);
        setDataStreamVersion(&stream);
        QList<SRawOutputEriDataUnit> units;
        for (int step = 0; step < steps; ++step)
            units << readBareSamples(stream);
        // QDataStream keeps its first error until it is reset, so one check after the loop covers
        // every read.
        if (stream.status() != QDataStream::Ok)
            state.SkipWithError("the samples were not read");
        benchmark::DoNotOptimize(units);
    }
}

} // namespace

BENCHMARK(EriSessionSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSamplesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(EriSessionLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSamplesRead)->Unit(benchmark::kMillisecond);
