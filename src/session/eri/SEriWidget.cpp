#include "session/eri/SEriWidget.h"

#include "core/Brushes.h"
#include "core/Hubs.h"
#include "core/NoValue.h"
#include "core/SGps.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/EriTask.h"
#include "session/common/SFailureDialog.h"
#include "session/common/signals/SSignalsWidget.h"
#include "session/data/eri/EriReply.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cfloat>

namespace {

/// Between two autosaves at most this much work can be lost.
constexpr qint64 autoSaveInterval = 20000; // ms
constexpr int inputRows = 20;
constexpr int taskNumberWidth = 5;

QString taskNumber(int number)
{
    return QString("%1").arg(number, taskNumberWidth);
}

QString pairText(const ElectrodePair& pair, bool withHub)
{
    return QString("%1 - %2").arg(pair.first.toString(withHub), pair.second.toString(withHub));
}

/// In pixels: a cell's border and the line edit's own margin, on both sides.
constexpr int cellFrameWidth = 2 * (1 + 2);

/// The highest hub and electrode number that any step of the session uses, measured or not.
Electrode highestAddress(const SEriData& eriData)
{
    quint8 hub = 0;
    quint8 number = 0;
    const auto take = [&](const ElectrodePair& pair) {
        hub = std::max({hub, pair.first.hub(), pair.second.hub()});
        number = std::max({number, pair.first.number(), pair.second.number()});
    };
    for (const QList<SEriDataUnit>* units : {&eriData.outputEriData(), &eriData.inputEriData()}) {
        for (const SEriDataUnit& unit : *units) {
            const SInputEriDataUnit& input = unit.inputEriDataUnit();
            take(input.abx());
            for (const auto& channel : input.cgmnx())
                take(channel.second);
        }
    }
    return Electrode(hub, number);
}

/// Keeps the widest address of the session whole in the first column of a table, in every language.
void fitAddressColumn(DataTableWidget& table, const Electrode& highest)
{
    const QString widest = pairText({highest, highest}, true);
    table.grid()->setColumnMinimumWidth(0, textWidth(widest) + cellFrameWidth);
}

} // namespace

SEriWidget::SEriWidget(const SEriData& eriData, QWidget* parent)
    : QWidget(parent)
    , m_eriData(eriData)
    , m_chainTimer(new QTimer(this))
{
    setupUi(this);
    styleLabel(m_taskTextLabel, true, false, Qt::AlignCenter, greenBrush.color());
    setUpProgressBar(m_progressBar, true, 0);
    m_progressBar->setFormat("%v / %m");
    setUpItemView(m_listWidget, true);
    m_listWidget->setUniformItemSizes(true);
    m_listWidget->setStyleSheet("max-width: 6.0em;");
    setFramed(m_outputDataFrame, false);
    setFramed(m_inputDataFrame, false);
    styleLabel(m_outputDataTextLabel, true, false, Qt::AlignCenter, redBrush.color());
    styleLabel(m_inputDataTextLabel, true, false, Qt::AlignCenter, blueBrush.color());

    const QString unit(" [%1]");
    m_outputDataTableWidget =
        new DataTableWidget({"A - B", tr("Current") + unit.arg(tr("mA")), tr("Voltage") + unit.arg(tr("V")),
                             tr("Power") + unit.arg(tr("W")), tr("Resistance") + unit.arg(tr("Ohm"))},
                            redBrush.color(), 1, true, 0);
    m_inputDataTableWidget = new DataTableWidget(
        {"M - N", tr("Channel"), tr("Voltage") + unit.arg(tr("mV")),
         tr("Resistivity") + QString(" [%1*%2]").arg(tr("Ohm"), tr("m")),
         tr("Chargeability") + QString(" [%1/%2]").arg(tr("mV"), tr("V")), tr("COV") + " [%]"},
        blueBrush.color(), inputRows, true, 0);
    m_outputDataFrame->layout()->addWidget(m_outputDataTableWidget);
    // Thirteen channels under the transmitter row do not fit a small screen: then the channel rows scroll,
    // and Start and Cancel stay within reach.
    auto* inputDataContent = new QWidget();
    auto* inputDataLayout = new QVBoxLayout(inputDataContent);
    inputDataLayout->setContentsMargins(0, 0, 0, 0);
    inputDataLayout->addWidget(m_inputDataTableWidget);
    inputDataLayout->addStretch();
    auto* inputDataScrollArea = new QScrollArea();
    inputDataScrollArea->setObjectName("m_inputDataScrollArea");
    inputDataScrollArea->setFrameShape(QFrame::NoFrame);
    inputDataScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputDataScrollArea->setWidgetResizable(true);
    inputDataScrollArea->setWidget(inputDataContent);
    inputDataScrollArea->viewport()->setAutoFillBackground(false);
    inputDataContent->setAutoFillBackground(false);
    m_inputDataFrame->layout()->addWidget(inputDataScrollArea);
    m_signalsWidget = new SSignalsWidget();
    m_signalsTab->layout()->addWidget(m_signalsWidget);

    for (int i = 0; i < m_eriData.outputEriData().size(); ++i)
        appendTaskItem();

    // Decided by the session, not only by the hubs in use: after a new connection the instrument may be told
    // the main unit alone while the session still addresses four hubs, and "46 - 46" would read as one
    // electrode.
    const Electrode highest = highestAddress(m_eriData);
    m_withHub = highest.hub() != 0;
    fitAddressColumn(*m_outputDataTableWidget, highest);
    fitAddressColumn(*m_inputDataTableWidget, highest);

    m_chainTimer->setSingleShot(true);
    m_chainTimer->setInterval(0);
    connect(m_chainTimer, &QTimer::timeout, this, &SEriWidget::on_startPushButtonClicked);
    connect(m_listWidget, &QListWidget::itemSelectionChanged, this,
            &SEriWidget::on_listWidgetItemSelectionChanged);
    connect(m_startPushButton, &QPushButton::clicked, this, &SEriWidget::on_startPushButtonClicked);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &SEriWidget::on_cancelPushButtonClicked);
    connect(m_processingPushButton, &QPushButton::clicked, this, &SEriWidget::on_processingPushButtonClicked);
    connect(m_helpToolButton, &QToolButton::clicked, this, &SEriWidget::on_helpToolButtonClicked);

    setRunning(false);
    updateProgress();
    if (m_listWidget->count() > 0)
        m_listWidget->setCurrentRow(0);

    if (!m_eriData.eriDataInfo().geoPosition().isValid()) {
        connect(SGps::instance(), &SGps::s_geoPosition, this, &SEriWidget::on_geoPosition);
        SGps::instance()->startUpdates();
    }
}

SEriWidget::~SEriWidget()
{
    SGps::instance()->stopUpdates();
}

void SEriWidget::setEriSettings(const SEriSettings& eriSettings)
{
    SEriDataInfo info = m_eriData.eriDataInfo();
    info.setEriSettings(eriSettings);
    m_eriData.setEriDataInfo(info);
}

void SEriWidget::setHeld(bool held)
{
    m_held = held;
    if (!held && m_failureOwed) {
        m_failureOwed = false;
        askFailure();
        return;
    }
    if (!m_awaitingEri)
        chainNextStep();
}

void SEriWidget::chainNextStep()
{
    if (m_running && !m_cancelling && !m_held && !m_ended)
        m_chainTimer->start();
}

void SEriWidget::end()
{
    m_ended = true;
    m_chainTimer->stop();
    STaskManager::instance()->removeListener(this);
}

void SEriWidget::setRunning(bool running)
{
    m_running = running;
    m_cancelling = false;
    QPushButton* shown = running ? m_cancelPushButton : m_startPushButton;
    QPushButton* hidden = running ? m_startPushButton : m_cancelPushButton;
    // The focus goes with the button that takes the place of the pressed one; left to itself it would
    // fall into the first table cell and show its text selected.
    const bool handOver = hidden->hasFocus() || m_focusOwed;
    m_focusOwed = false;
    m_listWidget->setEnabled(!running);
    shown->setVisible(true);
    shown->setEnabled(true);
    hidden->setVisible(false);
    if (handOver)
        shown->setFocus();
    m_processingPushButton->setEnabled(!running);
    m_helpToolButton->setEnabled(!running);
}

void SEriWidget::updateProgress()
{
    const int done = m_eriData.outputEriData().size();
    m_progressBar->setMaximum(m_eriData.inputEriData().size() + done);
    m_progressBar->setValue(done);
}

void SEriWidget::appendTaskItem()
{
    auto* item = new QListWidgetItem(taskNumber(m_listWidget->count() + 1));
    alignItemRight(item);
    m_listWidget->addItem(item);
}

void SEriWidget::on_startPushButtonClicked()
{
    m_chainTimer->stop();
    // One measurement at a time: a second task would have its answer stored under the wrong step.
    if (m_awaitingEri || m_cancelling || m_ended)
        return;
    // Held while running: setHeld(false) takes the loop up again where it stands.
    if (m_held)
        return;
    if (m_eriData.inputEriData().isEmpty()) {
        setRunning(false);
        if (askYesNo(tr("Session completed. Open data in processing window?")))
            emit s_quickProcessing(m_eriData);
        else
            emit s_completed();
        return;
    }
    setRunning(true);
    const SInputEriDataUnit& input = m_eriData.inputEriData().first().inputEriDataUnit();
    ChannelPairs channels;
    const ChannelsMaskedPairs& cgmnx = input.cgmnx();
    for (auto entry = cgmnx.cbegin(); entry != cgmnx.cend(); ++entry)
        channels.insert(entry.key(), entry.value().second);
    EriTask task;
    task.setAb(input.abx());
    task.setCmn(channels);
    m_awaitingEri = true;
    STaskManager::instance()->sendTask(this, &task);
}

void SEriWidget::onEriReport(const EriReport& report)
{
    if (!m_awaitingEri || m_eriData.inputEriData().isEmpty())
        return;
    m_awaitingEri = false;

    SEriDataUnit unit = m_eriData.inputEriData().first();
    const SEriDataInfo& info = m_eriData.eriDataInfo();
    const SInputEriDataUnit& input = unit.inputEriDataUnit();
    unit.setOutputEriDataUnit(outputEriDataUnit(
        report,
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, input, processed);
        },
        QDateTime::currentDateTime()));
    m_eriData.removeFirstInputEriDataUnit();
    m_eriData.appendOutputEriDataUnit(unit);
    emit s_eriResult(eriResult(unit));

    appendTaskItem();
    m_listWidget->setCurrentRow(m_listWidget->count() - 1);
    m_listWidget->scrollToItem(m_listWidget->currentItem());
    updateProgress();
    requestAutoSave();
    chainNextStep();
}

void SEriWidget::requestAutoSave()
{
    if (!m_elapsedTimer) {
        m_elapsedTimer.emplace();
        m_elapsedTimer->start();
    } else if (m_elapsedTimer->elapsed() > autoSaveInterval) {
        emit s_updated();
        m_elapsedTimer->restart();
    }
}

SEriResult SEriWidget::eriResult(const SEriDataUnit& unit)
{
    return SEriResult(unit.outputEriDataUnit());
}

void SEriWidget::onCancelReport(const CancelReport&)
{
    m_awaitingEri = false;
    setRunning(false);
}

void SEriWidget::onErrorReport(const ErrorReport& report)
{
    m_awaitingEri = false;
    m_chainTimer->stop();
    SReportListener::onErrorReport(report);
    setRunning(false);
    recordError(report);
    // Under the questions on leaving the failed step stays first in line; what to do with it is asked only
    // if the screen stays.
    if (m_held)
        m_failureOwed = true;
    else
        askFailure();
}

void SEriWidget::recordError(const ErrorReport& report)
{
    SEriDataInfo info = m_eriData.eriDataInfo();
    QList<ErrorRecord> records = info.errorRecords();
    records.append({report.text(), report.records()});
    info.setErrorRecords(records);
    m_eriData.setEriDataInfo(info);
    emit s_errorRecords(records);
}

void SEriWidget::askFailure()
{
    SFailureDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    switch (dialog.choice()) {
    case SFailureDialog::Skip:
        if (!m_eriData.inputEriData().isEmpty()) {
            m_eriData.removeFirstInputEriDataUnit();
            updateProgress();
        }
        on_startPushButtonClicked();
        break;
    case SFailureDialog::Retry:
        on_startPushButtonClicked();
        break;
    default:
        break;
    }
}

void SEriWidget::on_cancelPushButtonClicked()
{
    m_chainTimer->stop();
    m_cancelling = true;
    m_focusOwed = m_cancelPushButton->hasFocus();
    m_cancelPushButton->setEnabled(false);
    // The answer of the running measurement is not wanted any more.
    STaskManager::instance()->removeListener(this);
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void SEriWidget::on_processingPushButtonClicked()
{
    emit s_quickProcessing(m_eriData);
}

void SEriWidget::on_helpToolButtonClicked()
{
    showHelp("SEriWidget");
}

void SEriWidget::on_listWidgetItemSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_listWidget->selectedItems();
    // Without a selection the tables keep showing the last task.
    if (selected.isEmpty())
        return;
    showUnit(int(selected.first()->text().trimmed().toUInt()) - 1);
}

void SEriWidget::showUnit(int index)
{
    const QList<SEriDataUnit>& done = m_eriData.outputEriData();
    if (index < 0 || index >= done.size())
        return;
    const SEriDataUnit& unit = done[index];
    const SInputEriDataUnit& input = unit.inputEriDataUnit();
    const SOutputEriDataUnit& output = unit.outputEriDataUnit();
    const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
    const auto& calculated = output.calculatedOutputEriDataUnit().channelsCalculatedOutputEriDataSubUnits();

    const bool withHub = m_withHub || Hubs::instance()->isMultiHub();
    const float current = processed.averageOutputCurrentPulseSample();
    const float voltage = processed.averageOutputVoltagePulseSample();
    // What cannot be worked out, such as a resistance without current, leaves its cell empty.
    m_outputDataTableWidget->setValues(
        {pairText(input.abx(), withHub), valueText(current, 3),
         valueText(workedOut(voltage / 1000, {voltage}), 0),
         valueText(workedOut(current * voltage / 1000000, {current, voltage}), 0),
         valueText(workedOut(voltage / current, {current, voltage}), 0)});

    QStringList texts;
    const QMap<quint8, float>& voltages = processed.channelsAverageInputVoltagePulseSamples();
    const ChannelsMaskedPairs& channels = input.cgmnx();
    for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel) {
        texts << pairText(channel.value().second, withHub) << QString::number(channel.key() + 1)
              << valueText(voltages.value(channel.key(), FLT_MAX), 3);
        const auto sub = calculated.find(channel.key());
        if (sub == calculated.end()) {
            texts << QString() << QString() << QString();
        } else {
            texts << valueText(sub->resistivity(), 3) << valueText(sub->chargeability(), 3)
                  << valueText(sub->coefficientOfVariation(), 3);
        }
    }
    m_inputDataTableWidget->setValues(texts);
    m_signalsWidget->setData(output.rawOutputEriDataUnit(), output.dynamicOutputEriDataUnit(),
                             m_eriData.eriDataInfo().eriSettings());
}

void SEriWidget::on_geoPosition(const QGeoPositionInfo& geoPosition)
{
    if (!geoPosition.isValid())
        return;
    SGps::instance()->stopUpdates();
    SEriDataInfo info = m_eriData.eriDataInfo();
    info.setGeoPosition(geoPosition);
    m_eriData.setEriDataInfo(info);
    emit s_geoPosition(geoPosition);
}
