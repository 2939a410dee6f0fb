#include "core/Constants.h"
#include "link/protocol/DelimitedBuffer.h"
#include "link/protocol/Frame.h"
#include "link/protocol/reports/LabReport.h"

#include <benchmark/benchmark.h>

namespace {

/// A reply of about 1 MiB, the size of the largest measurement.
QByteArray largeFrame()
{
    LabReport report;
    report.setSamples(QVector<float>(128 * 1024, 1.5f));
    return encodeFrame(report);
}

// Cutting frames off the received bytes takes the same time per byte whether the socket hands them over in
// small or large portions: the delimiter is looked for only in the bytes that are new.
void cutFrames(benchmark::State& state)
{
    const QByteArray frame = largeFrame();
    const int portion = int(state.range(0));
    for (auto _ : state) {
        DelimitedBuffer buffer(propertyDelimiter);
        int frames = 0;
        for (int begin = 0; begin < frame.size(); begin += portion)
            frames += buffer.append(frame.mid(begin, portion)).size();
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * frame.size());
}

} // namespace

BENCHMARK(cutFrames)->Arg(1 << 10)->Arg(1 << 14)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
