/*
 * Runs the measuring loop of a profiling session and collects its results. start() sends one task,
 * onEriReport handles the reply, and a zero-length timer calls start() again, so one step at most
 * is under way. A reply goes at once to the tables and the statistics, but reaches the session
 * data and the plot only through onEriData, when the synchroniser has given it a place. The flags
 * m_running, m_awaitingEri, m_held and m_ended together decide whether another step may follow,
 * and the handlers test them after anything that could have changed them.
 */
#include "session/profiles/SCrpWidget.h"

#include "core/Brushes.h"
#include "core/NoValue.h"
#include "core/SGps.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/EriTask.h"
#include "session/common/SFailureDialog.h"
#include "session/data/eri/EriReply.h"
#include "session/profiles/SCrpPlotWidget.h"
#include "session/profiles/SCrpSync.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QTimer>

namespace {

constexpr int autoSaveInterval = 20000; // ms of measuring between autosave requests
constexpr int inputRows = 20;           // one per receiver channel
constexpr float millivoltsPerVolt = 1000;
constexpr float milliwattsPerWatt = 1000000; // mA × mV

QString fixed(float value, int decimals)
{
    return QString("%1").arg(double(value), 0, 'f', decimals);
}

} // namespace

SCrpWidget::SCrpWidget(const SCrpData& crpData, QWidget* parent)
    : QWidget(parent)
    , m_crpData(crpData)
    , m_crpSync(new SCrpSync(this))
    , m_chainTimer(new QTimer(this))
{
    setupUi(this);
    setFramed(m_outputDataFrame, false);
    setFramed(m_inputDataFrame, false);
    styleLabel(m_outputDataTextLabel, true, false, Qt::AlignHCenter | Qt::AlignVCenter, redBrush.color());
    styleLabel(m_inputDataTextLabel, true, false, Qt::AlignHCenter | Qt::AlignVCenter, blueBrush.color());

    const QString unit(" [%1]");
    m_outputDataTableWidget =
        new DataTableWidget({QString("A [%1]").arg(tr("m")), QString("B [%1]").arg(tr("m")),
                             tr("Current") + unit.arg(tr("mA")), tr("Voltage") + unit.arg(tr("V")),
                             tr("Power") + unit.arg(tr("W")), tr("Resistance") + unit.arg(tr("Ohm"))},
                            redBrush.color(), 1, true, 0);
    m_outputDataFrame->layout()->addWidget(m_outputDataTableWidget);
    m_inputDataTableWidget = new DataTableWidget(
        {QString("M [%1]").arg(tr("m")), QString("N [%1]").arg(tr("m")), tr("Channel"),
         tr("Voltage") + unit.arg(tr("mV")), tr("Resistivity") + QString(" [%1*%2]").arg(tr("Ohm"), tr("m")),
         tr("Chargeability") + QString(" [%1/%2]").arg(tr("mV"), tr("V")), tr("COV") + " [%]"},
        blueBrush.color(), inputRows, true, 0);
    m_inputDataFrame->layout()->addWidget(m_inputDataTableWidget);

    const SCrpConfiguration& configuration = m_crpData.crpDataInfo().crpConfiguration();
    m_crpPlotWidget = new SCrpPlotWidget(configuration);
    m_plotLayout->addWidget(m_crpPlotWidget);
    if (!m_crpData.eriData().isEmpty()) {
        // The plot holds only the last stretch of the line: feed it no more than that.
        const QList<SEriDataUnit>& units = m_crpData.eriData();
        const float last = units.last().outputEriDataUnit().location();
        // Walks back from the newest unit. With locations 100, 400, 700 and 1000 it stops at 700,
        // since 400 lies 600 behind the last; a unit exactly 500 behind is still included.
        int first = units.size() - 1;
        while (first > 0 && last - units[first - 1].outputEriDataUnit().location() <= 500)
            --first;
        for (int i = first; i < units.size(); ++i)
            m_crpPlotWidget->addEriDataUnit(units[i]);
        m_crpPlotWidget->updatePlot();
        const SOutputEriDataUnit& output = units.last().outputEriDataUnit();
        // The stored unit has just the rounded coordinates, so the first distance of a continued
        // line is measured from those.
        m_lastCoordinate = QGeoCoordinate(double(output.latitude()), double(output.longitude()));
    }

    m_chainTimer->setSingleShot(true);
    // An interval of 0 fires once control is back in the event loop, so steps follow each other
    // without nesting calls. Starting the timer again while it waits does not add a second step.
    m_chainTimer->setInterval(0);
    connect(m_chainTimer, &QTimer::timeout, this, &SCrpWidget::start);
    connect(m_startPushButton, &QPushButton::clicked, this, &SCrpWidget::start);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &SCrpWidget::cancel);
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SCrpWidget"); });
    connect(m_crpSync, &SCrpSync::s_eriData, this, &SCrpWidget::onEriData);
    setRunning(false);
    // A result without a place is of no use on a profile: nothing starts before a valid fix.
    m_startPushButton->setEnabled(false);
    // Connected before the updates are started, so that the first fix cannot be missed.
    connect(SGps::instance(), &SGps::s_geoPosition, this, &SCrpWidget::onGeoPosition);
    SGps::instance()->startUpdates();
}

SCrpWidget::~SCrpWidget()
{
    SGps::instance()->stopUpdates();
}

void SCrpWidget::setEriSettings(const SEriSettings& eriSettings)
{
    // Replies are worked out with the info in m_crpData, so a reply that arrives after this call
    // uses the new settings.
    SCrpDataInfo info = m_crpData.crpDataInfo();
    info.setEriSettings(eriSettings);
    m_crpData.setCrpDataInfo(info);
}

void SCrpWidget::setHeld(bool held)
{
    m_held = held;
    if (held) {
        m_crpSync->release();
        return;
    }
    if (m_ended)
        return;
    // A waiting question goes first, and the exchange makes sure that it is asked once. If a reply
    // is still owed, nothing is started here, because onEriReport will continue the loop.
    if (std::exchange(m_failureHeld, false))
        askWhatNext();
    else if (m_running && !m_awaitingEri)
        m_chainTimer->start();
}

void SCrpWidget::end()
{
    // Nothing sets this back: start() refuses from now on, even if a timer or a dialog answer
    // still calls it.
    m_ended = true;
    m_chainTimer->stop();
    m_awaitingEri = false;
    STaskManager::instance()->removeListener(this);
}

SEriResult SCrpWidget::eriResult(const SEriDataUnit& unit)
{
    return SEriResult(unit.outputEriDataUnit());
}

void SCrpWidget::start()
{
    // The button, the timer and the failure dialog all lead here. Stopping the timer keeps a step
    // that is already waiting from following this one as a duplicate.
    m_chainTimer->stop();
    // One step at a time; and none while the session is being left.
    if (m_awaitingEri || m_ended)
        return;
    // Done before the test of m_held, so that a start made while held is remembered as running and
    // setHeld(false) sets the loop going.
    setRunning(true);
    if (m_held)
        return;
    const SCrpConfiguration& configuration = m_crpData.crpDataInfo().crpConfiguration();
    ChannelPairs channels;
    for (auto it = configuration.cmn().cbegin(); it != configuration.cmn().cend(); ++it)
        channels.insert(it.key(), {it.value().first.hubElectrode(), it.value().second.hubElectrode()});
    EriTask task;
    task.setAb({configuration.ab().first.hubElectrode(), configuration.ab().second.hubElectrode()});
    task.setCmn(channels);
    task.setOption(true);
    // Set before sending, because onEriReport drops any report that finds this flag false.
    m_awaitingEri = true;
    STaskManager::instance()->sendTask(this, &task);
}

void SCrpWidget::onEriReport(const EriReport& report)
{
    // After cancel() or end() the flag is false, so a late reply changes nothing.
    if (!m_awaitingEri)
        return;
    m_awaitingEri = false;
    // This emits signals whose handlers may hold or end the measuring, which is why m_held and
    // m_ended are tested only afterwards.
    processReply(report);
    // The session is being left and may be written before another fix comes: place it now.
    if (m_held)
        m_crpSync->release();
    // Still running: the next step follows once this handler has returned.
    if (m_running && !m_held && !m_ended)
        m_chainTimer->start();
}

void SCrpWidget::processReply(const EriReport& report)
{
    const SCrpDataInfo& info = m_crpData.crpDataInfo();
    SEriDataUnit unit;
    unit.setOutputEriDataUnit(outputEriDataUnit(
        report,
        [&info](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, processed);
        },
        QDateTime()));
    // Stamps the unit in place, replacing the empty date passed above, and keeps a copy. The
    // tables and statistics below therefore see the time but no location yet; onEriData sets that
    // on the held copy.
    m_crpSync->addEriDataUnit(unit);
    showTables(unit.outputEriDataUnit());
    emit s_eriResult(eriResult(unit));

    // The first reply just starts the clock. Later the time is looked at when a reply comes, not
    // by a timer: with replies at 0, 15 and 25 s the request goes out at 25 s, and the next one
    // needs more than 20 s from there.
    if (!m_elapsedTimer) {
        m_elapsedTimer = std::make_unique<QElapsedTimer>();
        m_elapsedTimer->start();
    } else if (m_elapsedTimer->elapsed() > autoSaveInterval) {
        emit s_updated();
        m_elapsedTimer->restart();
    }
}

void SCrpWidget::showTables(const SOutputEriDataUnit& output)
{
    const SCrpConfiguration& configuration = m_crpData.crpDataInfo().crpConfiguration();
    const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
    const float current = processed.averageOutputCurrentPulseSample();
    const float voltage = processed.averageOutputVoltagePulseSample();
    // Current is in mA and voltage in mV, so their quotient is already in Ohm. For 500 mA and
    // 200000 mV the row shows 200 V, 100 W and 400 Ohm.
    m_outputDataTableWidget->setValues(
        {fixed(configuration.ab().first.localOffset(), 1), fixed(configuration.ab().second.localOffset(), 1),
         valueText(current, 3), valueText(workedOut(voltage / millivoltsPerVolt, {voltage}), 0),
         valueText(workedOut(current * voltage / milliwattsPerWatt, {current, voltage}), 0),
         valueText(workedOut(voltage / current, {current, voltage}), 0)});

    // Only channels that both the reply and the array have, and no more than the table's rows.
    QStringList cells;
    int rows = 0;
    const auto& calculated = output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();
    const QMap<quint8, float>& voltages = processed.channelsAverageInputVoltagePulseSamples();
    for (auto it = voltages.cbegin(); it != voltages.cend() && rows < inputRows; ++it) {
        const auto pair = configuration.cmn().find(it.key());
        const auto results = calculated.find(it.key());
        if (pair == configuration.cmn().end() || results == calculated.end())
            continue;
        // Seven cells make a row, in the order of the table's headings. Channel keys count from 0
        // and are shown from 1.
        cells << fixed(pair->first.localOffset(), 1) << fixed(pair->second.localOffset(), 1)
              << QString::number(int(it.key()) + 1) << valueText(it.value(), 3)
              << valueText(results->resistivity(), 3) << valueText(results->chargeability(), 3)
              << valueText(results->coefficientOfVariation(), 3);
        ++rows;
    }
    m_inputDataTableWidget->setValues(cells);
}

// Turns places into distances along the line by adding up the steps between neighbouring results.
// Units have to come in measuring order, because each location builds on the one appended just
// before it.
void SCrpWidget::onEriData(const QList<SEriDataUnit>& units, const QVector<QGeoCoordinate>& coordinates)
{
    for (int i = 0; i < units.size(); ++i) {
        SEriDataUnit unit = units[i];
        SOutputEriDataUnit output = unit.outputEriDataUnit();
        const QGeoCoordinate coordinate =
            i < coordinates.size() ? coordinates[i]
                                   : QGeoCoordinate(double(output.latitude()), double(output.longitude()));
        // The first result of a new session has no predecessor and starts the line at the array's
        // largest offset.
        if (m_crpData.eriData().isEmpty()) {
            output.setLocation(m_crpData.crpDataInfo().crpConfiguration().maximumOffset());
        } else {
            const double last = double(m_crpData.eriData().last().outputEriDataUnit().location());
            // A last location of 37.5 and a step of 2.5 m give 40. Results released together at
            // one fix have steps of 0 between them and share a location.
            const double step = m_lastCoordinate ? m_lastCoordinate->distanceTo(coordinate) : 0;
            output.setLocation(float(last + step));
        }
        // Updated after the step has been taken from the old value; the full-precision coordinate
        // is kept, not the one in the unit.
        m_lastCoordinate = coordinate;
        unit.setOutputEriDataUnit(output);
        m_crpData.appendEriDataUnit(unit);
        m_crpPlotWidget->addEriDataUnit(unit);
    }
    if (!units.isEmpty())
        m_crpPlotWidget->updatePlot();
}

void SCrpWidget::onGeoPosition(const QGeoPositionInfo& geoPosition)
{
    // Places the held results through onEriData before others hear of the fix. An invalid fix
    // disables the start button but does not stop a loop that is running.
    m_crpSync->setGeoPosition(geoPosition);
    m_startPushButton->setEnabled(geoPosition.isValid());
    emit s_geoPosition(geoPosition);
}

void SCrpWidget::onErrorReport(const ErrorReport& report)
{
    m_awaitingEri = false;
    m_chainTimer->stop();
    SReportListener::onErrorReport(report);
    // A failure ends the loop whatever follows; just a new call of start() from the question or
    // the button resumes it.
    setRunning(false);
    // Recorded before the question and before the test of m_ended, so the session keeps the record
    // even when nobody is asked.
    addErrorRecord(report);
    if (m_ended)
        return;
    if (m_held)
        m_failureHeld = true;
    else
        askWhatNext();
}

void SCrpWidget::askWhatNext()
{
    // Closing the dialog without accepting it counts as Stop. exec() runs its own event loop, so
    // the session may be ended while the question is open; start() then returns without sending.
    SFailureDialog dialog;
    // Skip and Retry alike measure again: the array has nothing to skip.
    if (dialog.exec() == QDialog::Accepted && dialog.choice() != SFailureDialog::Stop)
        start();
}

void SCrpWidget::addErrorRecord(const ErrorReport& report)
{
    SCrpDataInfo info = m_crpData.crpDataInfo();
    QList<ErrorRecord> records = info.errorRecords();
    records.append({report.text(), report.records()});
    info.setErrorRecords(records);
    m_crpData.setCrpDataInfo(info);
    // The signal carries the whole list, including records from before this failure.
    emit s_errorRecords(records);
}

// Results still held by m_crpSync are left alone and get their place with the next valid fix.
void SCrpWidget::cancel()
{
    // The loop ends here; Cancel stays shown until the instrument has stopped.
    m_chainTimer->stop();
    m_running = false;
    m_awaitingEri = false;
    // A reply to the step under way that still comes is for nobody.
    STaskManager::instance()->removeListener(this);
    // Sent after the listener was removed, so that the answer to this task can still reach
    // onCancelReport, which brings the start button back.
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SCrpWidget::onCancelReport(const CancelReport&)
{
    setRunning(false);
}

// Changes the flag and the buttons and nothing else: it neither sends a step nor stops the timer,
// so callers do that themselves.
void SCrpWidget::setRunning(bool running)
{
    m_running = running;
    m_startPushButton->setVisible(!running);
    m_cancelPushButton->setVisible(running);
    m_helpToolButton->setEnabled(!running);
}
