/*
 * Times one reply and one position fix on a shown SCrpWidget, with a short and a long stored line,
 * to show whether the step's cost depends on what is stored. The simulated instrument answers
 * once, before the timing; that report is turned into the stored results and is also replayed on
 * each pass. The fix is emitted through the SGps singleton, and the event loop then runs so that
 * queued work and repaints count in the time.
 */
#include "TowedArray.h"
#include "core/SGps.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/tasks/EriTask.h"
#include "session/data/eri/EriReply.h"
#include "session/profiles/SCrpWidget.h"
#include "simulator/SimulatedInstrument.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

/// The widgets need an application; the benchmark's own main makes none.
void ensureApplication()
{
    // Static because QApplication keeps a reference to argc and the argv pointers for as long as
    // it lives.
    static int argc = 1;
    static char name[] = "ombrel-benchmark";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        // A platform chosen in the environment wins; otherwise no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv); // Lives for the whole run.
    }
}

std::unique_ptr<EriReport> reply(const SCrpDataInfo& info)
{
    SimulatorOptions options;
    options.model = "Bovra";
    std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    std::unique_ptr<Report> report = instrument->answer(towedArrayTask(info)).report;
    // release() hands the report over, so it has one owner throughout. The cast is unchecked and
    // relies on this task being answered with an EriReport.
    return std::unique_ptr<EriReport>(static_cast<EriReport*>(report.release()));
}

const QGeoCoordinate origin(47.3769, 8.5417);
const QDateTime start(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

QGeoPositionInfo fixAt(int metres)
{
    // One unit is a metre east and a second later: fixAt(100) lies 100 m from the origin, stamped
    // 10:01:40.
    return QGeoPositionInfo(origin.atDistanceAndAzimuth(metres, 90), start.addSecs(metres));
}

/// One reply and one fix on the shown screen, with `state.range(0)` results already stored a metre apart.
void CrpStep(benchmark::State& state)
{
    ensureApplication();
    const SCrpDataInfo info = towedArray();
    const std::unique_ptr<EriReport> report = reply(info);
    SCrpData data;
    data.setCrpDataInfo(info);
    SOutputEriDataUnit output = outputEriDataUnit(
        *report,
        [&info](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, processed);
        },
        start);
    const int stored = int(state.range(0));
    for (int metres = 0; metres < stored; ++metres) {
        const QGeoCoordinate place = fixAt(metres).coordinate();
        output.setLatitude(float(place.latitude()));
        output.setLongitude(float(place.longitude()));
        output.setLocation(float(metres));
        SEriDataUnit unit;
        unit.setOutputEriDataUnit(output);
        data.appendEriDataUnit(unit);
    }

    SCrpWidget widget(data);
    widget.resize(1024, 600);
    // The pseudo-section in view: its drawing is the part that could grow with the line.
    widget.findChild<QTabWidget*>("m_tabWidget")->setCurrentIndex(1);
    widget.show();
    // The stored results take metres 0 to stored - 1, so this first fix carries on the line
    // without a gap.
    int metres = stored;
    emit SGps::instance()->s_geoPosition(fixAt(metres));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        widget.processReply(*report);
        // Each pass moves on a metre, so no two fixes fall on the same place.
        emit SGps::instance()->s_geoPosition(fixAt(++metres));
        QCoreApplication::processEvents();
    }
    state.counters["stored"] = double(widget.crpData().eriData().size());
}

} // namespace

BENCHMARK(CrpStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
