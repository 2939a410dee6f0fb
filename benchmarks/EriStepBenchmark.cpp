#include "StandIn.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/Sockets.h"
#include "link/protocol/reports/EriReport.h"
#include "session/data/eri/EriReply.h"
#include "session/eri/SEriSessionCentralWidget.h"
#include "session/eri/SEriWidget.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

namespace {

// One step of a 13-channel instrument: five pulse periods of eight samples, pulse and pause.
constexpr int channels = 13;
constexpr int cycles = 5;
constexpr int samples = 8;

// Hands out the application that already exists and makes none, so one must have been created
// before the benchmark runs.
QApplication& application()
{
    return *qApp;
}

// The sign turns with each block, and samples climb by 1% of the amplitude: for 50, block 0 runs
// from 50 to 53.5 and block 1 from -50 to -53.5.
SampleStacks blocks(float amplitude)
{
    SampleStacks stacks;
    for (int block = 0; block < cycles; ++block) {
        QVector<float> values;
        for (int sample = 0; sample < samples; ++sample)
            values.append((block % 2 == 0 ? amplitude : -amplitude) * (1 + 0.01F * float(sample)));
        stacks.append(values);
    }
    return stacks;
}

EriReport report()
{
    EriReport report;
    report.setCycles(cycles);
    report.setPulseSamples(samples);
    report.setPauseSamples(samples);
    TimeStamps pulses;
    TimeStamps pauses;
    for (int block = 0; block < cycles; ++block) {
        // Periods are 400 apart with the pause halfway: block 1 has its pulse at 400 and its pause
        // at 600.
        pulses.append(block * 400);
        pauses.append(block * 400 + 200);
    }
    report.setPulseSamplesBeginningsTimeStamps(pulses);
    report.setPauseSamplesBeginningsTimeStamps(pauses);
    report.setOutputCurrentPulseSamples(blocks(50));
    report.setOutputCurrentPauseSamples(blocks(0.01F));
    report.setOutputVoltagePulseSamples(blocks(100000));
    report.setOutputVoltagePauseSamples(blocks(1));
    ChannelSampleStacks pulse;
    ChannelSampleStacks pause;
    for (int channel = 0; channel < channels; ++channel) {
        pulse.insert(quint8(channel), blocks(100.0F / float(channel + 1)));
        pause.insert(quint8(channel), blocks(1.0F / float(channel + 1)));
    }
    report.setChannelsInputVoltagePulseSamples(pulse);
    report.setChannelsInputVoltagePauseSamples(pause);
    return report;
}

SInputEriDataUnit step()
{
    ChannelsMaskedPairs pairs;
    // Electrodes 1 and 2 carry the current, so the pairs start at 3: channel 0 uses 3 and 4,
    // channel 12 uses 15 and 16. The 20 positions set in session() cover them all.
    for (int channel = 0; channel < channels; ++channel)
        pairs.insert(quint8(channel),
                     {1, {Electrode(0, quint8(channel + 3)), Electrode(0, quint8(channel + 4))}});
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, 1), Electrode(0, 2)});
    input.setCgmnx(pairs);
    return input;
}

/// `done` measured steps and plenty still to measure; the units share their data.
SEriData session(int done, int pending)
{
    SEriData data;
    SEriDataInfo info;
    info.setInstrumentName("Dunel");
    HubsElectrodes<QVector3D> positions;
    for (int electrode = 1; electrode <= 20; ++electrode)
        positions[0][quint8(electrode)] = QVector3D(float(electrode), 0, 0);
    info.setHubsElectrodesPositions(positions);
    data.setEriDataInfo(info);
    SEriDataUnit unit;
    unit.setInputEriDataUnit(step());
    // Filled while the unit has no output yet, so the pending steps carry input alone.
    QList<SEriDataUnit> inputs;
    for (int i = 0; i < pending; ++i)
        inputs.append(unit);
    data.setInputEriData(inputs);
    // The calculation reads the input back from the same unit, which is why the input is set
    // first. From here on the unit stands for a measured step.
    unit.setOutputEriDataUnit(outputEriDataUnit(
        report(),
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, unit.inputEriDataUnit(), processed);
        },
        QDateTime::currentDateTime()));
    for (int i = 0; i < done; ++i)
        data.appendOutputEriDataUnit(unit);
    return data;
}

/// From one reply in to the next task out, on the shown session screen, with this many steps done.
void EriStep(benchmark::State& state)
{
    application();
    Sink sink;
    // An empty text means the link is up; otherwise it gives the reason, and the benchmark ends
    // before any screen is made.
    const QString why = linkToStandIn(sink, "Dunel");
    if (!why.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }

    const int done = int(state.range(0));
    // The 5000 pending steps far outnumber the 200 timed passes, so there is always a next step to
    // send.
    SEriSessionCentralWidget screen({}, session(done, 5000));
    screen.resize(1024, 600);
    screen.show();
    auto* measuring = screen.findChild<SEriWidget*>();
    // Starts measuring as a user would. The events are then worked off so that the start itself
    // stays out of the first timed pass.
    screen.findChild<QPushButton*>("m_startPushButton")->click();
    QCoreApplication::processEvents();
    const EriReport reply = report();
    for (auto _ : state) {
        measuring->onEriReport(reply);
        // The zero-delay chain sends the next step.
        QCoreApplication::processEvents();
    }
    // Every pass must have added exactly one result. A reply that was dropped would make the step
    // look cheaper than it is.
    const int stored = measuring->eriData().outputEriData().size() - done;
    if (stored != int(state.iterations()))
        state.SkipWithError("a reply was not stored");
    measuring->end();
    STaskManager::instance()->disconnectFromHost();
}

} // namespace

// The fixed count bounds the growth: the runs end with 300 and 10200 stored steps, so the two
// sizes stay far apart. A freely chosen count could blur them and use up the pending steps.
BENCHMARK(EriStep)->Arg(100)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond);
