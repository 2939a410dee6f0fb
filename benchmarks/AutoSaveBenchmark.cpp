#include "StandIn.h"
#include "TowedArray.h"
#include "core/SGps.h"
#include "core/storage/Streams.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/tasks/EriTask.h"
#include "session/common/settings/SettingsTransfer.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SEriData.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"
#include "session/profiles/SCrpSessionCentralWidget.h"
#include "session/profiles/SCrpWidget.h"
#include "simulator/SimulatedInstrument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

// What an autosave costs the GUI thread. Google Benchmark's CPU time is that of the thread that runs the
// benchmark, which is the GUI thread here; the writer's own thread is not in it.

namespace {

constexpr int dayOfProfiling = 28800; // a result a second for eight hours
constexpr quint16 pauseSamples = 20;
constexpr std::chrono::milliseconds instrumentsTime(250); // from a reply handled to the fix placing it

/// A five-channel reply of the simulated instrument, with pause samples; the session takes its settings.
std::unique_ptr<EriReport> reply(SCrpDataInfo& info)
{
    SimulatorOptions options;
    options.model = "Bovra";
    std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    SettingsTask settings = SimulatedInstrument::defaultSettings(instrument->model());
    settings.setPauseSamples(pauseSamples);
    (void)instrument->answer(settings);
    info.setEriSettings(toEriSettings(settings));
    std::unique_ptr<Report> report = instrument->answer(towedArrayTask(info)).report;
    return std::unique_ptr<EriReport>(static_cast<EriReport*>(report.release()));
}

const QDateTime start(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

/// `count` results of that reply, each with samples of its own in memory, as measuring leaves them.
QList<SEriDataUnit> results(const SCrpDataInfo& info, const EriReport& report, int count)
{
    const SOutputEriDataUnit output = outputEriDataUnit(
        report,
        [&info](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, processed);
        },
        start);
    SEriDataUnit measured;
    measured.setOutputEriDataUnit(output);
    const QByteArray image = toImage(measured);
    QList<SEriDataUnit> units;
    units.reserve(count);
    for (int index = 0; index < count; ++index) {
        SEriDataUnit unit;
        (void)fromImage(image, unit);
        SOutputEriDataUnit placed = unit.outputEriDataUnit();
        placed.setLocation(float(index));
        unit.setOutputEriDataUnit(placed);
        units.append(unit);
    }
    return units;
}

QGeoPositionInfo fixAt(int metres)
{
    static const QGeoCoordinate origin(47.3769, 8.5417);
    return QGeoPositionInfo(origin.atDistanceAndAzimuth(metres, 90), start.addSecs(metres));
}

/// Two steps on the shown profiling screen of a day's session with 20 pause samples: a reply, and a quarter
/// of a second later (untimed) the fix that places it, as the instrument and the receiver keep their own
/// pace. With `state.range(0)` 1 an autosave is asked at the first reply, so that the rest comes while it
/// is written; 0 asks none; 2 asks it while the writer is still busy with an earlier write, so that the
/// copy's lists part on the GUI thread when the fix places the result. The writes are then waited for,
/// untimed.
void CrpAutoSaveStep(benchmark::State& state)
{
    const bool autoSaveDue = state.range(0) != 0;
    Sink sink;
    const QString why = linkToStandIn(sink, "Bovra");
    if (!why.isEmpty())
        return state.SkipWithError(qPrintable(why));
    SCrpDataInfo info = towedArray();
    const std::unique_ptr<EriReport> report = reply(info);
    if (report->pauseSamples() != pauseSamples)
        return state.SkipWithError("the simulated instrument did not take the pause samples");
    SCrpData data;
    data.setCrpDataInfo(info);
    data.setEriData(results(info, *report, dayOfProfiling));

    QDir().mkpath("sessions"); // where the screen writes its autosave
    QFile::remove("sessions/AutoSave.crpses");
    SCrpSessionCentralWidget screen({}, data);
    screen.resize(1024, 600);
    auto* widget = screen.findChild<SCrpWidget*>();
    widget->findChild<QTabWidget*>("m_tabWidget")->setCurrentIndex(1); // the pseudo-section in view
    screen.show();
    int metres = dayOfProfiling;
    emit SGps::instance()->s_geoPosition(fixAt(metres));
    QCoreApplication::processEvents();
    std::atomic<bool> open{true};
    for (auto _ : state) {
        if (state.range(0) == 2) {
            // Stands for an earlier write that is still running when the autosave is asked.
            state.PauseTiming();
            open = false;
            screen.autoSaveWriter().ask([&open] {
                while (!open)
                    std::this_thread::yield();
            });
            state.ResumeTiming();
        }
        for (int step = 0; step < 2; ++step) {
            widget->processReply(*report);
            if (autoSaveDue && step == 0)
                screen.autoSave();
            QCoreApplication::processEvents();
            // The next fix places the result; the receiver and the instrument keep their own pace meanwhile.
            state.PauseTiming();
            std::this_thread::sleep_for(instrumentsTime);
            state.ResumeTiming();
            emit SGps::instance()->s_geoPosition(fixAt(++metres));
            QCoreApplication::processEvents();
        }
        state.PauseTiming();
        open = true;
        screen.finishAutoSave();
        state.ResumeTiming();
    }
    state.counters["stored"] = double(screen.crpData().eriData().size());
    if (autoSaveDue && !QFile::exists("sessions/AutoSave.crpses"))
        state.SkipWithError("the autosave was not written");
    widget->end();
    STaskManager::instance()->disconnectFromHost();
}

/// The sessions of each method at the largest size tried, for the hold of one autosave.
enum class Kind { Eri, Crp, Ves, Sp, Wl };

struct Sessions
{
    SEriData eri;
    SCrpData crp;
    SVesData ves;
    SSpData sp;
    SWlData wl;
};

const Sessions& sessions()
{
    static const Sessions made = [] {
        Sessions s;
        SCrpDataInfo crpInfo = towedArray();
        const std::unique_ptr<EriReport> report = reply(crpInfo);
        s.crp.setCrpDataInfo(crpInfo);
        s.crp.setEriData(results(crpInfo, *report, dayOfProfiling));
        // A long ERI day: 10,000 steps measured, as many still to go.
        const QList<SEriDataUnit> measured = results(crpInfo, *report, 10000);
        s.eri.setOutputEriData(measured);
        QList<SEriDataUnit> toGo;
        for (const SEriDataUnit& unit : measured) {
            SEriDataUnit step;
            step.setInputEriDataUnit(unit.inputEriDataUnit());
            toGo.append(step);
        }
        s.eri.setInputEriData(toGo);
        QList<SVesDataUnit> points;
        for (int index = 0; index < 200; ++index) {
            SVesDataUnit point;
            point.setOutputVesDataUnit(SOutputVesDataUnit(*report));
            points.append(point);
        }
        s.ves.setVesData(points);
        // Self-potential: 10,000 readings of 60 samples.
        QList<SSpDataUnit> readings;
        for (int index = 0; index < 10000; ++index) {
            SOutputSpDataSubUnit channel;
            channel.setInputVoltageSamples(QVector<float>(60, float(index)));
            SOutputSpDataUnit output;
            output.setChannelsOutputSpDataSubUnits({{0, channel}});
            SSpDataUnit unit;
            unit.setOutputSpDataUnit(output);
            readings.append(unit);
        }
        s.sp.setOutputSpData(readings);
        // Well logging: 1,000 depths of ten ERI steps and ten self-potential readings.
        QList<SWlDataUnit> depths;
        for (int index = 0; index < 1000; ++index) {
            SWlDataUnit depth;
            depth.setOutputEriData(measured.mid(index * 10 % 9990, 10));
            depth.setOutputSpData(readings.mid(index * 10, 10));
            depths.append(depth);
        }
        s.wl.setOutputWlData(depths);
        return s;
    }();
    return made;
}

/// The hold before: the whole file written on the GUI thread, as every screen did.
void AutoSaveWrittenHere(benchmark::State& state)
{
    const Sessions& s = sessions();
    for (auto _ : state) {
        switch (Kind(state.range(0))) {
        case Kind::Eri:
            (void)writeEriSession("AutoSave.erises", s.eri);
            break;
        case Kind::Crp:
            (void)writeCrpSession("AutoSave.crpses", s.crp);
            break;
        case Kind::Ves:
            (void)writeVesSession("AutoSave.vesses", s.ves);
            break;
        case Kind::Sp:
            (void)writeSpSession("AutoSave.spses", s.sp);
            break;
        case Kind::Wl:
            (void)writeWlSession("AutoSave.wlses", s.wl);
            break;
        }
    }
}

/// The hold now: the copy handed to the writer, and the next change of the session while the writer still
/// holds it, which is where the shared lists part.
void AutoSaveHandedOver(benchmark::State& state)
{
    Sessions s = sessions();
    const SEriDataUnit step = s.crp.eriData().first();
    const SSpDataUnit reading = s.sp.outputSpData().first();
    for (auto _ : state) {
        switch (Kind(state.range(0))) {
        case Kind::Eri: {
            const SEriData copy = s.eri;
            s.eri.appendOutputEriDataUnit(step);
            s.eri.removeFirstInputEriDataUnit();
            benchmark::DoNotOptimize(copy);
            break;
        }
        case Kind::Crp: {
            const SCrpData copy = s.crp;
            s.crp.appendEriDataUnit(step);
            benchmark::DoNotOptimize(copy);
            break;
        }
        case Kind::Ves: {
            const SVesData copy = s.ves;
            QList<SVesDataUnit> points = s.ves.vesData();
            points.append(points.first());
            s.ves.setVesData(points);
            benchmark::DoNotOptimize(copy);
            break;
        }
        case Kind::Sp: {
            const SSpData copy = s.sp;
            s.sp.appendOutputSpData({reading});
            benchmark::DoNotOptimize(copy);
            break;
        }
        case Kind::Wl: {
            const SWlData copy = s.wl;
            s.wl.appendOutputWlDataUnit(s.wl.outputWlData().first());
            benchmark::DoNotOptimize(copy);
            break;
        }
        }
    }
}

void eachKind(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("kind");
    for (int kind = int(Kind::Eri); kind <= int(Kind::Wl); ++kind)
        benchmark->Arg(kind);
}

} // namespace

BENCHMARK(CrpAutoSaveStep)
    ->ArgName("autosave")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AutoSaveWrittenHere)->Apply(eachKind)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AutoSaveHandedOver)->Apply(eachKind)->Unit(benchmark::kMillisecond);
