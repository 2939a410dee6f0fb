/*
 * Puts accepted data through the later stages: measuring, processing and exporting. No instrument
 * is involved: taskOf() derives a task from a step, replyTo() fabricates a report for the channels
 * of that task, and outputEriDataUnit() turns the report into results, with a callback that adds
 * the session's own calculation. ERI data goes on through a project, which
 * buildRecomputeAndExport() hands to recomputeAndExport(), and that to exportAll(). Several
 * results are dropped at once, because only the run through the code counts.
 */
#include "NextSteps.h"

#include "compiler/Compile.h"
#include "compiler/InstrumentCompiler.h"
#include "core/Constants.h"
#include "link/protocol/Frame.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/tasks/EriTask.h"
#include "processing/data/PDataMaker.h"
#include "processing/data/PDataThread.h"
#include "processing/export/ProjectExports.h"
#include "processing/export/SessionExports.h"
#include "session/data/crp/SCrpData.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SEriData.h"
#include "session/data/eri/SEriResult.h"
#include "session/data/sp/SSpData.h"
#include "session/data/ves/SVesData.h"
#include "session/data/wl/SWlData.h"

#include <QTextStream>

namespace {

const QDateTime measuredAt(QDate(2026, 6, 1), QTime(12, 0));

// Two stacks of two samples with opposite signs: 100 gives {100, 100} and {-100, -100}. The shape
// has to agree with the cycle and sample counts set in replyTo().
SampleStacks alternating(float amplitude)
{
    return {{amplitude, amplitude}, {-amplitude, -amplitude}};
}

EriTask taskOf(const SInputEriDataUnit& input)
{
    EriTask task;
    task.setAb(input.abx());
    ChannelPairs cmn;
    // Only the second part of each channel's value goes into the task, under the same key.
    for (auto channel = input.cgmnx().cbegin(); channel != input.cgmnx().cend(); ++channel)
        cmn.insert(channel.key(), channel.value().second);
    task.setCmn(cmn);
    return task;
}

/// The task as the instrument would receive it, decoded again.
void sendOver(const EriTask& task)
{
    // decodeFrame() gets the frame without its last propertyDelimiter.size() bytes. The decoded
    // task is dropped, not compared with the one sent.
    const QByteArray frame = encodeFrame(task);
    const std::optional<Payload> payload = decodeFrame(frame.left(frame.size() - propertyDelimiter.size()));
    if (payload) {
        EriTask received;
        received.deserialize(payload->body);
    }
}

template <class Export>
int textLength(Export&& write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    out.flush();
    return text.size();
}

} // namespace

EriReport replyTo(const EriTask& task)
{
    EriReport report;
    report.setIdentifier(task.identifier());
    report.setCycles(2);
    report.setPulseSamples(2);
    report.setPauseSamples(2);
    report.setPulseSamplesBeginningsTimeStamps({0, 1000});
    report.setPauseSamplesBeginningsTimeStamps({500, 1500});
    report.setOutputCurrentPulseSamples(alternating(100));
    report.setOutputCurrentPauseSamples(alternating(0));
    report.setOutputVoltagePulseSamples(alternating(50000));
    report.setOutputVoltagePauseSamples(alternating(0));
    ChannelSampleStacks pulses;
    ChannelSampleStacks pauses;
    for (const quint8 channel : task.cmn().keys()) {
        // The amplitude depends on the channel, so that channels differ: channel 3 gets 13. A task
        // without channels gives empty maps.
        pulses.insert(channel, alternating(10.0F + channel));
        pauses.insert(channel, alternating(0.5F));
    }
    report.setChannelsInputVoltagePulseSamples(pulses);
    report.setChannelsInputVoltagePauseSamples(pauses);
    return report;
}

void continueEri(SEriData& data, int steps)
{
    for (int step = 0; step < steps && !data.inputEriData().isEmpty(); ++step) {
        // A copy, because the unit must outlive its removal from the pending queue below.
        SEriDataUnit unit = data.inputEriData().first();
        const SInputEriDataUnit& input = unit.inputEriDataUnit();
        const EriTask task = taskOf(input);
        sendOver(task);
        const SEriDataInfo& info = data.eriDataInfo();
        unit.setOutputEriDataUnit(outputEriDataUnit(
            replyTo(task),
            [&](const SProcessedOutputEriDataUnit& processed) {
                return SCalculatedOutputEriDataUnit(info, input, processed);
            },
            measuredAt));
        const SEriResult result(unit.outputEriDataUnit());
        static_cast<void>(result);
        // Moves the unit from the pending steps to the measured ones. Without the removal, the
        // next pass would take the same step again.
        data.removeFirstInputEriDataUnit();
        data.appendOutputEriDataUnit(unit);
    }
}

void buildRecomputeAndExport(const SEriData& data)
{
    PData project;
    QString error;
    if (PDataMaker::make(project, data, error))
        recomputeAndExport(project);
}

void recomputeAndExport(const PData& data)
{
    PDataThread thread(data);
    thread.start();
    // The result may be touched only after the thread has finished; reading it earlier would race
    // with the recomputation.
    thread.wait();
    PData& recomputed = thread.data();
    exportAll(recomputed);
    // What the processing window does next: show a value, and switch lines.
    recomputed.setTarget(0);
    // Takes every key of lxLines(), so all the lines are switched in one call before update(). The
    // exports come first and see the project as recomputed.
    recomputed.enable(QSet<quint32>(recomputed.lxLines().keyBegin(), recomputed.lxLines().keyEnd()), false);
    recomputed.update();
}

int exportAll(const PData& data)
{
    int length = 0;
    // One pass with every flag off, one with every flag on: seven writers, fourteen texts. The
    // flags move together; the numbers and the null pointer stay fixed.
    for (const bool on : {false, true}) {
        length += textLength([&](QTextStream& out) { exportBert(data, out, on, on, on); });
        length += textLength([&](QTextStream& out) { exportRes2dinv(data, out, "Fuzz", on, on); });
        length += textLength([&](QTextStream& out) { exportRes3dinv(data, out, "Fuzz", on); });
        length += textLength([&](QTextStream& out) { exportZondres2d(data, out, on, on, 3, on); });
        length += textLength([&](QTextStream& out) { exportErtlab(data, out, on); });
        length += textLength([&](QTextStream& out) { exportProsys(data, out, on, on, 3); });
        length += textLength([&](QTextStream& out) { exportExcel(data, out, on, nullptr); });
    }
    return length;
}

void continueCrp(SCrpData& data)
{
    const SCrpDataInfo& info = data.crpDataInfo();
    EriTask task;
    ChannelPairs cmn;
    // The pairs stay empty because replyTo() reads only the keys of cmn().
    for (const quint8 channel : info.crpConfiguration().cmn().keys())
        cmn.insert(channel, {});
    task.setCmn(cmn);
    SEriDataUnit unit;
    unit.setOutputEriDataUnit(outputEriDataUnit(
        replyTo(task),
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, processed);
        },
        measuredAt));
    // The new unit is appended to a copy of the list, so units already measured are kept.
    QList<SEriDataUnit> units = data.eriData();
    units << unit;
    data.setEriData(units);
}

void continueWl(SWlData& data)
{
    // A copy, and the compiled session is local too: compiling again leaves `data` alone. An
    // instrument name without a compiler skips this part.
    SWlDataInfo info = data.wlDataInfo();
    if (const auto compiler = InstrumentCompiler::create(info.instrumentName())) {
        SWlData compiled;
        QString error;
        static_cast<void>(Compile::compileWl(info, *compiler, &error, &compiled));
    }
    // first() needs a non-empty list, so both levels are checked, the outer one before the inner.
    if (data.inputWlData().isEmpty() || data.inputWlData().first().inputEriData().isEmpty())
        return;
    const SInputEriDataUnit& input = data.inputWlData().first().inputEriData().first().inputEriDataUnit();
    const SOutputEriDataUnit output = outputEriDataUnit(
        replyTo(taskOf(input)),
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(data.wlDataInfo(), input, processed);
        },
        measuredAt);
    static_cast<void>(output);
}

QString exportTable(const SVesData& data)
{
    QString text;
    QTextStream out(&text);
    exportVesTable(data, out);
    out.flush();
    return text;
}

QString exportTable(const SSpData& data)
{
    QString text;
    QTextStream out(&text);
    exportSpTable(data, out);
    out.flush();
    return text;
}

QString exportTable(const SWlData& data)
{
    QString text;
    QTextStream out(&text);
    exportWlTable(data, out);
    out.flush();
    return text;
}

QString exportTable(const SCrpData& data)
{
    QString text;
    QTextStream out(&text);
    // This writer also takes a string; a fixed one keeps it from varying between inputs.
    exportCrpTable(data, "Fuzz", out);
    out.flush();
    return text;
}
