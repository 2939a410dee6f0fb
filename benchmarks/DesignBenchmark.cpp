/*
 * Times two products of a schedule: its listing and its text. Two benchmarks run over the same
 * synthetic steps, one through DScheduleListing and one through a plain count kept for every
 * electrode, as a yardstick for how the work grows. The third writes the text of a grid filled
 * with every spacing and level. The inputs are built before the timed loops.
 */
#include "design/data/DScheduleListing.h"
#include "design/data/ScheduleText.h"

#include <QMap>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

// A line of 256 electrodes on four hubs, measured with eight channels per step.
constexpr int hubs = 4;
constexpr int perHub = 64;
constexpr int channels = 8;

// Wraps past the end of the line, so any step number from 0 up can be used. Hubs count from 0 and
// electrodes from 1: index 130 is hub 2, number 3, and index 256 is hub 0, number 1 again.
Electrode electrode(int index)
{
    index %= hubs * perHub;
    return Electrode(quint8(index / perHub), quint8(index % perHub + 1));
}

SEriData syntheticSchedule(int stepCount)
{
    HubsElectrodes<QVector3D> positions;
    for (int index = 0; index < hubs * perHub; ++index)
        positions[electrode(index).hub()][electrode(index).number()] = QVector3D(float(index), 0, 0);
    SEriDataInfo info;
    info.setHubsElectrodesPositions(positions);
    QList<SEriDataUnit> steps;
    for (int step = 0; step < stepCount; ++step) {
        ChannelsMaskedPairs pairs;
        // Step 0 sends current through indexes 0 and 1; channel 0 then measures between 2 and 3,
        // channel 7 between 9 and 10. Each later step shifts the whole pattern by one electrode.
        for (int channel = 0; channel < channels; ++channel)
            pairs[quint8(channel)] = {1, {electrode(step + 2 + channel), electrode(step + 3 + channel)}};
        SInputEriDataUnit input;
        input.setAbx({electrode(step), electrode(step + 1)});
        input.setCgmnx(pairs);
        SEriDataUnit unit;
        unit.setInputEriDataUnit(input);
        steps << unit;
    }
    SEriData data;
    data.setEriDataInfo(info);
    data.setInputEriData(steps);
    return data;
}

/// The rest of the potential electrodes as a listing would find it by counting on: every electrode's count
/// grows at every step, so the work grows with the electrodes that have carried current.
quint64 restsCountingOn(const SEriData& schedule)
{
    // Holds just the electrodes that have carried current so far.
    QMap<Electrode, quint32> counts;
    quint64 sum = 0;
    for (const SEriDataUnit& step : schedule.inputEriData()) {
        const SInputEriDataUnit& input = step.inputEriDataUnit();
        // Zeroed before the pairs are read and raised at the end of the step, so an electrode that
        // carried current one step ago reads 1.
        counts[input.abx().first] = 0;
        counts[input.abx().second] = 0;
        // An electrode not yet in the map counts as UINT_MAX, so qMin takes the other one of the
        // pair. If both are missing, UINT_MAX itself is added, which is why the sum has 64 bits.
        for (const auto& [mask, mn] : input.cgmnx())
            sum += qMin(counts.value(mn.first, UINT_MAX), counts.value(mn.second, UINT_MAX));
        for (quint32& count : counts)
            ++count;
    }
    return sum;
}

void ScheduleListing(benchmark::State& state)
{
    const SEriData schedule = syntheticSchedule(int(state.range(0)));
    // The listing is made anew on each pass, so its construction is what gets timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(DScheduleListing(schedule).stepCount());
}

void ScheduleListingCountingOn(benchmark::State& state)
{
    const SEriData schedule = syntheticSchedule(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(restsCountingOn(schedule));
}

/// Every cell of a Dipole-Dipole grid on the whole line: well over a million quadripoles at 256 electrodes.
void FullGridSchedule(benchmark::State& state)
{
    const int electrodes = int(state.range(0));
    DTemplateBase base;
    base.setInstrumentName("Elvor");
    base.setElectrodeNumbers(1, perHub, 0, perHub + 1);
    // The benchmark's argument reaches the grid only here, through the last electrode.
    base.setElectrodes({0, 1}, {0, 1}, base.electrodeAt(electrodes));
    base.setElectrodesSpacing(500);
    DTemplateUnit unit;
    unit.setArrayType(1);
    QSet<SpacingLevel> cells;
    for (int spacing = 1; spacing <= DTemplateUnit::spacingCount; ++spacing) {
        for (int level = 1; level <= DTemplateUnit::levelCount; ++level)
            cells.insert({quint8(spacing), quint8(level)});
    }
    unit.setSpacingsLevels(cells);
    for (auto _ : state) {
        // A fresh text on each pass, so that none is appended to the one before. The flush is
        // needed because QTextStream buffers: without it the size could leave out the tail.
        QByteArray text;
        QTextStream stream(&text);
        writeScheduleText(stream, base, {unit}, true);
        stream.flush();
        benchmark::DoNotOptimize(text.size());
    }
}

} // namespace

BENCHMARK(ScheduleListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// A fixed count of 1 replaces the library's own search for a number of repeats, so each size is
// run once.
BENCHMARK(ScheduleListingCountingOn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FullGridSchedule)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(1);
