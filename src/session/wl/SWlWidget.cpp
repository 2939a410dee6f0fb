#include "session/wl/SWlWidget.h"

#include "core/Brushes.h"
#include "core/NoValue.h"
#include "core/SGps.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/EriTask.h"
#include "link/protocol/tasks/SpTask.h"
#include "models/Instrument.h"
#include "session/data/eri/EriReply.h"
#include "session/wl/WlReply.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QTimer>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

/// Empty for a value that was not measured.
QString resultText(float value)
{
    return valueText(value, 3);
}

/// The probe of a channel: the lowest bit of its groups mask.
QString probeName(const QStringList& names, int mask)
{
    for (int bit = 0; bit < 32; ++bit) {
        if (mask & (1 << bit))
            return names.value(bit);
    }
    return {};
}

ChannelPairs channelPairs(const ChannelsMaskedPairs& cgmnx)
{
    ChannelPairs pairs;
    for (auto entry = cgmnx.cbegin(); entry != cgmnx.cend(); ++entry)
        pairs.insert(entry.key(), entry.value().second);
    return pairs;
}

/// The most readings of one kind that any depth of the session holds, so that every one has its row.
int mostReadings(const QList<SWlDataUnit>& depths, const std::function<int(const SWlDataUnit&)>& readings)
{
    int most = 1;
    for (const SWlDataUnit& depth : depths)
        most = std::max(most, readings(depth));
    return most;
}

int eriReadings(const SWlDataUnit& depth)
{
    int readings = 0;
    for (const SEriDataUnit& unit : depth.inputEriData())
        readings += unit.inputEriDataUnit().cgmnx().size();
    return readings;
}

int spReadings(const SWlDataUnit& depth)
{
    int readings = 0;
    for (const SSpDataUnit& unit : depth.inputSpData())
        readings += unit.inputSpDataUnit().cgmnx().size();
    return readings;
}

/// In metres below the surface: where a reading belongs, given the depth of cable electrode 1.
QString focusDepth(float depth, float focus)
{
    return focus < 0 ? QString() : fixed(double(depth - focus), 3);
}

} // namespace

SWlWidget::SWlWidget(const SWlData& wlData, QWidget* parent)
    : QWidget(parent)
    , m_wlData(wlData)
    , m_chainTimer(new QTimer(this))
{
    setupUi(this);
    styleValueLabel(m_depthLabel, Qt::AlignCenter);
    styleValueLabel(m_moveLabel, Qt::AlignCenter);
    setUpProgressBar(m_progressBar, true, 1);
    m_progressBar->setFormat("%v / %m");

    const SWlConfiguration& configuration = m_wlData.wlDataInfo().wlConfiguration();
    const QString unit(" [%1]");
    const QString metres = tr("m");
    m_ripTableWidget = new DataTableWidget(
        {tr("Probe"), tr("Channel"), tr("Depth") + unit.arg(metres),
         tr("Resistivity") + QString(" [%1*%2]").arg(tr("Ohm"), metres),
         tr("Chargeability") + QString(" [%1/%2]").arg(tr("mV"), tr("V")), tr("COV") + " [%]"},
        redBrush.color(), quint16(mostReadings(m_wlData.inputWlData(), eriReadings)), true, 0);
    m_spTableWidget = new DataTableWidget(
        {tr("Probe"), tr("Channel"), tr("Depth") + unit.arg(metres), tr("Voltage") + unit.arg(tr("mV"))},
        blueBrush.color(), quint16(mostReadings(m_wlData.inputWlData(), spReadings)), true, 0);
    // Each technique scrolls on its own: a depth has a resistivity reading per probe position, more rows
    // than the screen holds, and the self-potential readings below them would be out of sight.
    setUpScrollArea(m_ripScrollArea, false);
    setUpScrollArea(m_spScrollArea, false);
    m_ripLayout->addWidget(m_ripTableWidget);
    m_spLayout->addWidget(m_spTableWidget);
    const bool rip = configuration.wlRipConfiguration().isEnabled();
    const bool sp = configuration.wlSpConfiguration().isEnabled();
    m_ripScrollArea->setVisible(rip);
    m_spScrollArea->setVisible(sp);
    gridLayout->setRowStretch(1, rip ? 1 : 0);
    gridLayout->setRowStretch(2, sp ? 1 : 0);
    m_moveLabel->setText(fixed(double(configuration.move()), 3));

    m_chainTimer->setSingleShot(true);
    m_chainTimer->setInterval(0);
    connect(m_chainTimer, &QTimer::timeout, this, &SWlWidget::sendNext);
    connect(m_measurePushButton, &QPushButton::clicked, this, &SWlWidget::measure);
    connect(m_acceptPushButton, &QPushButton::clicked, this, &SWlWidget::accept);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &SWlWidget::cancel);
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SWlWidget"); });
    setRunning(false);
    showResults();

    if (!m_wlData.wlDataInfo().geoPosition().isValid()) {
        connect(SGps::instance(), &SGps::s_geoPosition, this, &SWlWidget::on_geoPosition);
        SGps::instance()->startUpdates();
    }
}

SWlWidget::~SWlWidget()
{
    SGps::instance()->stopUpdates();
}

void SWlWidget::setEriSettings(const SEriSettings& eriSettings)
{
    SWlDataInfo info = m_wlData.wlDataInfo();
    info.setEriSettings(eriSettings);
    m_wlData.setWlDataInfo(info);
}

void SWlWidget::setHeld(bool held)
{
    m_held = held;
    if (!held && m_running && !m_awaiting && !m_ended)
        m_chainTimer->start();
}

void SWlWidget::end()
{
    m_ended = true;
    m_chainTimer->stop();
    STaskManager::instance()->removeListener(this);
}

void SWlWidget::setRunning(bool running)
{
    m_running = running;
    m_measurePushButton->setVisible(!running);
    m_cancelPushButton->setVisible(running);
    m_cancelPushButton->setEnabled(true);
    updateView();
}

void SWlWidget::updateView()
{
    const int done = m_wlData.outputWlData().size();
    m_progressBar->setMaximum(std::max(1, done + int(m_wlData.inputWlData().size())));
    m_progressBar->setValue(done);
    const bool pending = !m_wlData.inputWlData().isEmpty();
    m_depthLabel->setText(pending ? fixed(double(m_wlData.inputWlData().first().depth()), 3) : QString());
    m_measurePushButton->setEnabled(pending);
    m_acceptPushButton->setEnabled(!m_running && m_workingUnit.isOutput());
}

void SWlWidget::measure()
{
    if (m_running || m_ended || m_wlData.inputWlData().isEmpty())
        return;
    if (m_workingUnit.isOutput() && !askYesNo(tr("Measure this depth again?")))
        return;
    m_workingUnit = m_wlData.inputWlData().first();
    showResults();
    setRunning(true);
    sendNext();
}

void SWlWidget::sendNext()
{
    m_chainTimer->stop();
    // One measurement at a time: a second task would have its answer stored under the wrong one.
    if (!m_running || m_awaiting || m_held || m_ended)
        return;
    if (!m_workingUnit.inputEriData().isEmpty()) {
        EriTask task;
        const SInputEriDataUnit& input = m_workingUnit.inputEriData().first().inputEriDataUnit();
        task.setAb(input.abx());
        task.setCmn(channelPairs(input.cgmnx()));
        m_awaiting = true;
        STaskManager::instance()->sendTask(this, &task);
    } else if (!m_workingUnit.inputSpData().isEmpty()) {
        SpTask task;
        task.setCmn(channelPairs(m_workingUnit.inputSpData().first().inputSpDataUnit().cgmnx()));
        m_awaiting = true;
        STaskManager::instance()->sendTask(this, &task);
    } else {
        setRunning(false);
    }
}

void SWlWidget::onEriReport(const EriReport& report)
{
    if (!m_awaiting || m_workingUnit.inputEriData().isEmpty())
        return;
    m_awaiting = false;
    SEriDataUnit unit = m_workingUnit.inputEriData().first();
    const SWlDataInfo& info = m_wlData.wlDataInfo();
    const SInputEriDataUnit& input = unit.inputEriDataUnit();
    unit.setOutputEriDataUnit(outputEriDataUnit(
        report,
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, input, processed);
        },
        QDateTime::currentDateTime()));
    m_workingUnit.removeFirstInputEriDataUnit();
    m_workingUnit.appendOutputEriDataUnit(unit);
    showResults();
    if (m_running && !m_ended)
        m_chainTimer->start();
}

void SWlWidget::onSpReport(const SpReport& report)
{
    if (!m_awaiting || m_workingUnit.inputSpData().isEmpty())
        return;
    m_awaiting = false;
    SSpDataUnit unit = m_workingUnit.inputSpData().first();
    unit.setOutputSpDataUnit(wellLoggingSpOutput(report, unit.inputSpDataUnit(), *connectedInstrument(),
                                                 m_wlData.wlDataInfo().wlConfiguration().electrodesSpacing(),
                                                 QDateTime::currentDateTime()));
    m_workingUnit.removeFirstInputSpDataUnit();
    m_workingUnit.appendOutputSpDataUnit(unit);
    showResults();
    if (m_running && !m_ended)
        m_chainTimer->start();
}

void SWlWidget::onCancelReport(const CancelReport&)
{
    m_awaiting = false;
    setRunning(false);
}

void SWlWidget::onErrorReport(const ErrorReport& report)
{
    m_awaiting = false;
    m_chainTimer->stop();
    recordError(report);
    // The depth keeps what was measured; Measure starts it again, Accept takes it as it is.
    setRunning(false);
    if (!m_held && !m_ended)
        SReportListener::onErrorReport(report);
}

void SWlWidget::recordError(const ErrorReport& report)
{
    SWlDataInfo info = m_wlData.wlDataInfo();
    QList<ErrorRecord> records = info.errorRecords();
    records.append({report.text(), report.records()});
    info.setErrorRecords(records);
    m_wlData.setWlDataInfo(info);
    emit s_errorRecords(records);
}

void SWlWidget::cancel()
{
    m_chainTimer->stop();
    m_cancelPushButton->setEnabled(false);
    // The answer of the running measurement is not wanted any more.
    STaskManager::instance()->removeListener(this);
    m_awaiting = false;
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SWlWidget::accept()
{
    if (m_running || !m_workingUnit.isOutput() || m_wlData.inputWlData().isEmpty())
        return;
    m_wlData.removeFirstInputWlDataUnit();
    m_wlData.appendOutputWlDataUnit(m_workingUnit);
    m_workingUnit = SWlDataUnit();
    updateView();
    emit s_updated();
    if (m_wlData.inputWlData().isEmpty()) {
        showMessage(tr("Session completed"));
        emit s_completed();
        return;
    }
    showMessage(tr("Pull the cable up by %1 m")
                    .arg(fixed(double(m_wlData.wlDataInfo().wlConfiguration().move()), 3)));
}

void SWlWidget::showResults()
{
    const SWlConfiguration& configuration = m_wlData.wlDataInfo().wlConfiguration();
    const float depth = m_workingUnit.depth();
    QStringList rip;
    for (const SEriDataUnit& measurement : m_workingUnit.outputEriData()) {
        const ChannelsMaskedPairs& channels = measurement.inputEriDataUnit().cgmnx();
        const auto& results = measurement.outputEriDataUnit()
                                  .calculatedOutputEriDataUnit()
                                  .channelsCalculatedOutputEriDataSubUnits();
        for (auto result = results.cbegin(); result != results.cend(); ++result) {
            rip << probeName(configuration.wlRipConfiguration().names(), channels.value(result.key()).first)
                << QString::number(result.key() + 1) << focusDepth(depth, result->localFocus())
                << resultText(result->resistivity()) << resultText(result->chargeability())
                << resultText(result->coefficientOfVariation());
        }
    }
    m_ripTableWidget->setValues(rip);
    QStringList sp;
    for (const SSpDataUnit& measurement : m_workingUnit.outputSpData()) {
        const ChannelsMaskedPairs& channels = measurement.inputSpDataUnit().cgmnx();
        const auto& results = measurement.outputSpDataUnit().channelsOutputSpDataSubUnits();
        for (auto result = results.cbegin(); result != results.cend(); ++result) {
            sp << probeName(configuration.wlSpConfiguration().names(), channels.value(result.key()).first)
               << QString::number(result.key() + 1) << focusDepth(depth, result->localFocus())
               << resultText(result->averageInputVoltage());
        }
    }
    m_spTableWidget->setValues(sp);
    updateView();
}

void SWlWidget::on_geoPosition(const QGeoPositionInfo& geoPosition)
{
    if (!geoPosition.isValid())
        return;
    SGps::instance()->stopUpdates();
    SWlDataInfo info = m_wlData.wlDataInfo();
    info.setGeoPosition(geoPosition);
    m_wlData.setWlDataInfo(info);
    emit s_geoPosition(geoPosition);
}
