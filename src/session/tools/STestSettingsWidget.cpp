/*
 * Sends one measurement for four chosen electrodes and turns the reply into a result line and
 * signal plots. measure() builds the task from the combo boxes and marks the widget as running; a
 * report, a cancel answer or an error brings it back to idle through setRunning(). The settings
 * held here are not part of the task and serve only to present the signals. The owner calls end()
 * when it closes, which cancels a running measurement and bars new ones.
 */
#include "session/tools/STestSettingsWidget.h"

#include "core/Hubs.h"
#include "core/NoValue.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/reports/EriReport.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/protocol/tasks/EriTask.h"
#include "models/Instrument.h"
#include "session/common/signals/SSignalsWidget.h"
#include "session/data/eri/EriReply.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <algorithm>
#include <cfloat>

namespace {

/// Item data of an electrode choice.
int electrodeCode(const Electrode& electrode)
{
    // The hub goes above the low byte and the number into it: hub 1 with electrode 5 gives 256 + 5
    // = 261. STestSettingsWidget::electrode() splits it again, 261 >> 8 being 1 and 261 & 0xFF
    // being 5.
    return electrode.hub() << 8 | electrode.number();
}

} // namespace

QString STestSettingsWidget::measuredText(float value, const QString& withUnit, const QString& notMeasured)
{
    return isNoValue(value) ? notMeasured : withUnit.arg(valueText(value, 3));
}

STestSettingsWidget::STestSettingsWidget(const SEriSettings& eriSettings, QWidget* parent)
    : QWidget(parent)
    , m_eriSettings(eriSettings)
    , m_signalsWidget(new SSignalsWidget())
{
    setupUi(this);
    stylePlainLabel(m_resultLabel, Qt::AlignCenter);
    m_signalsLayout->addWidget(m_signalsWidget);

    QList<quint8> numbers = connectedInstrument()->electrodes().values();
    std::sort(numbers.begin(), numbers.end());
    const bool withHub = Hubs::instance()->isMultiHub();
    // The order A, B, M, N matters for the first proposal, where box i gets item i + 1. With only
    // three items the indices are 1, 2, 2 and 2; with no items the index is -1, which means no
    // selection.
    QComboBox* const boxes[] = {m_aComboBox, m_bComboBox, m_mComboBox, m_nComboBox};
    for (int hub = 0; hub < Hubs::instance()->count(); ++hub) {
        for (quint8 number : qAsConst(numbers)) {
            const Electrode electrode(quint8(hub), number);
            for (QComboBox* box : boxes)
                box->addItem(electrode.toString(withHub), electrodeCode(electrode));
        }
    }
    // A first proposal of four neighbouring cable electrodes; index 0 is the remote electrode.
    for (int i = 0; i < 4; ++i)
        boxes[i]->setCurrentIndex(std::min(i + 1, boxes[i]->count() - 1));

    connect(m_measurePushButton, &QPushButton::clicked, this, &STestSettingsWidget::measure);
    connect(m_cancelPushButton, &QPushButton::clicked, this, &STestSettingsWidget::cancel);
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("STestSettingsWidget"); });
    setRunning(false);
}

Electrode STestSettingsWidget::electrode(const QComboBox* comboBox)
{
    // Without a selection currentData() is invalid and toInt() gives 0, which reads as hub 0,
    // electrode 0.
    const int code = comboBox->currentData().toInt();
    return Electrode(quint8(code >> 8), quint8(code & 0xFF));
}

void STestSettingsWidget::setRunning(bool running)
{
    m_running = running;
    m_measurePushButton->setVisible(!running);
    m_cancelPushButton->setVisible(running);
    // Undoes the disabling done by cancel(), so that the next measurement can be cancelled too.
    m_cancelPushButton->setEnabled(true);
    for (QComboBox* box : {m_aComboBox, m_bComboBox, m_mComboBox, m_nComboBox})
        box->setEnabled(!running);
}

void STestSettingsWidget::measure()
{
    // After end() no new measurement may start, since nobody would wait for its answer.
    if (m_running || m_ended)
        return;
    EriTask task;
    task.setAb({electrode(m_aComboBox), electrode(m_bComboBox)});
    // M and N form the single channel 0; onEriReport() looks the voltage up under the same number.
    task.setCmn({{quint8(0), {electrode(m_mComboBox), electrode(m_nComboBox)}}});
    // The old result must not stand beside a measurement that is still running.
    m_resultLabel->clear();
    setRunning(true);
    STaskManager::instance()->sendTask(this, &task);
}

void STestSettingsWidget::onEriReport(const EriReport& report)
{
    // Drops a report that comes when no measurement is under way.
    if (!m_running)
        return;
    setRunning(false);
    // A trial has no electrode positions: only what the instrument measured is shown.
    const SOutputEriDataUnit output = outputEriDataUnit(
        report, [](const SProcessedOutputEriDataUnit&) { return SCalculatedOutputEriDataUnit(); },
        QDateTime::currentDateTime());
    const SProcessedOutputEriDataUnit& processed = output.processedOutputEriDataUnit();
    // A reply without the channel, or with too few pulses to stack, measured no voltage: 0 would read as one.
    const float voltage = processed.channelsAverageInputVoltagePulseSamples().value(0, FLT_MAX);
    // Current and voltage are judged separately, so one can show a number while the other reads as
    // not measured.
    m_resultLabel->setText(tr("Current: %1, input voltage: %2")
                               .arg(measuredText(processed.averageOutputCurrentPulseSample(), tr("%1 mA"),
                                                 tr("not measured", "the current")),
                                    measuredText(voltage, tr("%1 mV"), tr("not measured", "the voltage"))));
    m_signalsWidget->setData(output.rawOutputEriDataUnit(), output.dynamicOutputEriDataUnit(), m_eriSettings);
}

void STestSettingsWidget::cancel()
{
    // The button stays disabled until the cancel is answered or fails, so only one cancel is sent
    // per measurement.
    m_cancelPushButton->setEnabled(false);
    // The answer of the cancelled measurement is not wanted any more.
    STaskManager::instance()->removeListener(this);
    CancelTask task;
    STaskManager::instance()->sendTask(this, &task);
}

void STestSettingsWidget::onCancelReport(const CancelReport&)
{
    setRunning(false);
}

void STestSettingsWidget::onErrorReport(const ErrorReport& report)
{
    setRunning(false);
    // The widget returns to idle in either case, but after end() the base class handler is no
    // longer called.
    if (!m_ended)
        SReportListener::onErrorReport(report);
}

void STestSettingsWidget::end()
{
    if (m_running) {
        // Set ahead of cancel(), so that an error answering the cancel already finds the widget
        // ended.
        m_ended = true;
        cancel();
    }
    m_ended = true;
}
