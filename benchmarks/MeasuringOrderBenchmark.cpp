/*
 * Times measuringOrder and measuringOrderLiteral on identical synthetic steps, built before the
 * timed loop so that only the ordering is measured.
 */
#include "compiler/MeasuringOrder.h"
#include "support/MeasuringOrderLiteral.h"

#include <benchmark/benchmark.h>

namespace {

// A survey of 48 electrodes on an eleven-channel instrument.
constexpr int electrodes = 48;
constexpr int channels = 11;

void MeasuringOrder(benchmark::State& state)
{
    const QVector<StepElectrodes> steps = syntheticSteps(int(state.range(0)), electrodes, channels);
    for (auto _ : state)
        benchmark::DoNotOptimize(measuringOrder(steps));
}

void MeasuringOrderLiteral(benchmark::State& state)
{
    const QVector<StepElectrodes> steps = syntheticSteps(int(state.range(0)), electrodes, channels);
    for (auto _ : state)
        benchmark::DoNotOptimize(measuringOrderLiteral(steps));
}

} // namespace

BENCHMARK(MeasuringOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The fixed count gives the literal version one pass per size, where the library would otherwise
// choose the number of passes by itself.
BENCHMARK(MeasuringOrderLiteral)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
