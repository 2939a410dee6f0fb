/*
 * Offers the measuring settings as combo boxes, sends the chosen ones to the instrument and waits
 * for its report. The constructor fills the lists from the instrument model and selects the
 * positions remembered for it; a caller may then select a session's values instead. Sending builds
 * the task from the entries' texts and blocks rejection until a report arrives. A settings report
 * stores the positions and accepts the dialog, while an error report leaves it open for another
 * try. The task is kept as a member, so the sent settings can be read after acceptance.
 */
#include "session/common/settings/SSettingsDialog.h"

#include "core/Brushes.h"
#include "core/SettingsStore.h"
#include "link/protocol/STaskManager.h"
#include "models/Instrument.h"
#include "session/common/settings/STimingPlotWidget.h"
#include "session/common/settings/SettingsTransfer.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <algorithm>

namespace {

// These are positions in the lists, not values; the lists start at "1", so position 2 shows "3".
constexpr int defaultMinimumStackingsIndex = 2;       // "3"
constexpr int defaultMaximumStackingsIndex = 4;       // "5"
constexpr int defaultCoefficientOfVariationIndex = 1; // "0.5"
constexpr int resetCoefficientOfVariationIndex = 0;   // "0.1"
constexpr int stackingsCount = 10;
const float coefficientsOfVariation[] = {0.1F, 0.5F, 1.0F, 5.0F};
constexpr float millivoltsPerVolt = 1000;
constexpr float microwattsPerWatt = 1000000;

/// A damaged store may hold any number: every choice keeps to its entries.
void setClampedIndex(QComboBox* comboBox, int index)
{
    // With four entries a stored 9 becomes 3 and a stored -1 becomes 0. The inner maximum keeps
    // the upper bound from falling to -1 for an empty list, since std::clamp needs a lower bound
    // no greater than the upper one.
    comboBox->setCurrentIndex(std::clamp(index, 0, std::max(0, comboBox->count() - 1)));
}

// The combo box's object name is the key, here and in saveIndices(). Renaming a box in the form
// therefore loses its remembered choice, and the default is used instead.
int storedIndex(const QSettings& store, const QComboBox* comboBox, int defaultIndex)
{
    return store.value(comboBox->objectName(), defaultIndex).toInt();
}

// Compares numbers, not texts, so the formatting of an entry does not matter. The first equal
// entry is selected; without one the current selection stays.
template <class Number, class Convert>
void selectEntry(QComboBox* comboBox, Number value, Convert convert)
{
    for (int i = 0; i < comboBox->count(); ++i) {
        if (convert(comboBox->itemText(i)) == value) {
            comboBox->setCurrentIndex(i);
            return;
        }
    }
}

void selectInteger(QComboBox* comboBox, uint value)
{
    selectEntry(comboBox, value, [](const QString& text) { return text.toUInt(); });
}

// The comparison is exact. It works for values that came from these entries, since "0.5" read as a
// float equals 0.5F, but a value that is merely close selects nothing.
void selectFloat(QComboBox* comboBox, float value)
{
    selectEntry(comboBox, value, [](const QString& text) { return text.toFloat(); });
}

} // namespace

// The instrument is kept as a plain pointer and used again for the store name when the choices are
// saved, so it must outlive the dialog. The show flags only hide widgets: hidden choices are still
// filled, sent and saved.
SSettingsDialog::SSettingsDialog(const Instrument* instrument, bool showResistivityIp, bool showSelfPotential,
                                 bool fixedSampling, bool wellLogging, QWidget* parent)
    : QDialog(parent)
    , m_instrument(instrument)
    , m_timingPlotWidget(new STimingPlotWidget())
    , m_wellLogging(wellLogging)
    , m_kr7700tAvailable(false)
{
    Q_CHECK_PTR(instrument);
    setupUi(this);
    setUpLargeDialog(this);
    m_windowTitleLabel->hide();
    styleLabel(m_pulseSamplesDurationLabel, true, false, Qt::AlignCenter, Qt::transparent);
    styleLabel(m_pauseSamplesDurationLabel, true, false, Qt::AlignCenter, Qt::transparent);
    m_timingPlotLayout->addWidget(m_timingPlotWidget);
    m_pulseDelayPixmapLabel->setPixmap(colorSwatch(blueHatchBrush));
    m_pulseSamplesPixmapLabel->setPixmap(colorSwatch(blueCrossHatchBrush));
    m_pauseDelayPixmapLabel->setPixmap(colorSwatch(redHatchBrush));
    m_pauseSamplesPixmapLabel->setPixmap(colorSwatch(redCrossHatchBrush));

    // Pairs each combo box with the Instrument method that lists its values. It must be set before
    // fillChoices(), which fills the boxes through it and records the defaults that reset() needs.
    m_modelChoices = {{m_selfPotentialSamplesComboBox, &Instrument::selfPotentialSamples},
                      {m_pulseDelayComboBox, &Instrument::pulseDelays},
                      {m_pulseSamplesComboBox, &Instrument::pulseSamples},
                      {m_pauseDelayComboBox, &Instrument::pauseDelays},
                      {m_pauseSamplesComboBox, &Instrument::pauseSamples},
                      {m_outputVoltageComboBox, &Instrument::outputVoltages},
                      {m_maximumOutputPowerComboBox, &Instrument::maximumOutputPowers}};
    fillChoices(fixedSampling);
    // The change signals are connected further down, so filling the lists does not redraw the plot
    // for each box. This call shows the first selection once instead.
    updateTiming();

    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pulseDelayPixmapLabel, m_pulseDelayTextLabel, m_pulseDelayComboBox, m_pulseSamplesPixmapLabel,
             m_pulseSamplesTextLabel, m_pulseSamplesComboBox, m_pulseSamplesDurationLabel,
             m_pauseDelayPixmapLabel, m_pauseDelayTextLabel, m_pauseDelayComboBox, m_pauseSamplesPixmapLabel,
             m_pauseSamplesTextLabel, m_pauseSamplesComboBox, m_pauseSamplesDurationLabel,
             m_timingPlotWidget})
        widget->setVisible(showResistivityIp);
    m_tabWidget->setTabVisible(m_tabWidget->indexOf(m_transmitterReceiverTab), showResistivityIp);
    m_selfPotentialSamplesTextLabel->setVisible(showSelfPotential);
    m_selfPotentialSamplesComboBox->setVisible(showSelfPotential);
    m_resetPushButton->setEnabled(!fixedSampling);

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SSettingsDialog"); });
    // The clicked signal comes from the operator and not from setChecked(), so code that sets the
    // box itself has to call applyKr7700tRule() afterwards.
    connect(m_kr7700tCheckBox, &QCheckBox::clicked, this, &SSettingsDialog::applyKr7700tRule);
    connect(m_resetPushButton, &QPushButton::clicked, this, &SSettingsDialog::reset);
    connect(m_okPushButton, &QPushButton::clicked, this, &SSettingsDialog::send);
    for (QComboBox* comboBox : {m_sampleRateComboBox, m_pulseDelayComboBox, m_pulseSamplesComboBox,
                                m_pauseDelayComboBox, m_pauseSamplesComboBox})
        connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &SSettingsDialog::updateTiming);
}

// Includes the model's name because positions are stored, and the same position can mean another
// value in another model's list.
QString SSettingsDialog::storeName() const
{
    return "SSettingsDialog::" + m_instrument->name();
}

// Fills each list before selecting in it, because the clamping needs the final number of entries.
void SSettingsDialog::fillChoices(bool fixedSampling)
{
    const SettingsStore store(storeName());

    m_sampleRateComboBox->addItems({"50", "60"});
    setClampedIndex(m_sampleRateComboBox, storedIndex(store, m_sampleRateComboBox, 0));

    for (ModelChoice& choice : m_modelChoices) {
        QVector<quint16> values;
        quint16 defaultIndex = 0;
        (m_instrument->*choice.list)(values, defaultIndex);
        // Kept even where a remembered position is selected below, so that reset() can return to
        // the model's default later.
        choice.defaultIndex = defaultIndex;
        // Well logging has a single voltage entry. The remembered position belongs to the model's
        // full list, so it is not applied here, and saveIndices() leaves it unchanged.
        if (m_wellLogging && choice.comboBox == m_outputVoltageComboBox) {
            m_outputVoltageComboBox->addItem(QString::number(Instrument::wellLoggingOutputVoltage()));
            continue;
        }
        for (quint16 value : values)
            choice.comboBox->addItem(QString::number(value));
        setClampedIndex(choice.comboBox, storedIndex(store, choice.comboBox, defaultIndex));
    }
    // Locking the boxes does not change their values: the selected entries still go into the task.
    for (QComboBox* comboBox : {m_sampleRateComboBox, m_selfPotentialSamplesComboBox, m_pulseDelayComboBox,
                                m_pulseSamplesComboBox, m_pauseDelayComboBox, m_pauseSamplesComboBox})
        comboBox->setEnabled(!fixedSampling);

    // The stored tick counts only where the transmitter can be used, so a tick saved earlier
    // cannot return in well logging. A missing entry reads as false.
    m_kr7700tAvailable = !m_wellLogging && m_instrument->supportsKr7700t();
    m_kr7700tCheckBox->setEnabled(m_kr7700tAvailable);
    m_kr7700tCheckBox->setChecked(m_kr7700tAvailable &&
                                  store.value(m_kr7700tCheckBox->objectName()).toBool());
    applyKr7700tRule();

    for (int i = 1; i <= stackingsCount; ++i) {
        m_minimumStackingsComboBox->addItem(QString::number(i));
        m_maximumStackingsComboBox->addItem(QString::number(i));
    }
    // Both stacking lists hold 1 to 10 in the same order, which send() relies on when it swaps
    // positions.
    setClampedIndex(m_minimumStackingsComboBox,
                    storedIndex(store, m_minimumStackingsComboBox, defaultMinimumStackingsIndex));
    setClampedIndex(m_maximumStackingsComboBox,
                    storedIndex(store, m_maximumStackingsComboBox, defaultMaximumStackingsIndex));
    for (float coefficient : coefficientsOfVariation)
        m_coefficientOfVariationComboBox->addItem(QString::number(coefficient, 'f', 1));
    setClampedIndex(m_coefficientOfVariationComboBox,
                    storedIndex(store, m_coefficientOfVariationComboBox, defaultCoefficientOfVariationIndex));
}

// Disables the boxes without clearing them: their entries are still sent, and unticking makes the
// earlier choice available again.
void SSettingsDialog::applyKr7700tRule()
{
    // The external transmitter has its own voltage and power.
    const bool internal = !m_kr7700tCheckBox->isChecked();
    m_outputVoltageComboBox->setEnabled(internal);
    m_maximumOutputPowerComboBox->setEnabled(internal);
}

// Reads the current entries afresh on each call, so it does not matter which box changed. An empty
// box reads as 0.
void SSettingsDialog::updateTiming()
{
    const auto rate = quint8(m_sampleRateComboBox->currentText().toUInt());
    const auto pulseDelay = quint16(m_pulseDelayComboBox->currentText().toUInt());
    const auto pulseSamples = quint16(m_pulseSamplesComboBox->currentText().toUInt());
    const auto pauseDelay = quint16(m_pauseDelayComboBox->currentText().toUInt());
    const auto pauseSamples = quint16(m_pauseSamplesComboBox->currentText().toUInt());
    m_timingPlotWidget->setTiming(rate, pulseDelay, pulseSamples, pauseDelay, pauseSamples);
    const QString duration("%1 %2");
    m_pulseSamplesDurationLabel->setText(duration.arg(samplesDuration(pulseSamples, rate)).arg(tr("msec")));
    m_pauseSamplesDurationLabel->setText(duration.arg(samplesDuration(pauseSamples, rate)).arg(tr("msec")));
}

// Changes only the selections shown. Nothing is sent or stored until the operator presses OK and
// the instrument acknowledges.
void SSettingsDialog::reset()
{
    if (!askYesNo(tr("Reset to defaults?")))
        return;
    for (const ModelChoice& choice : qAsConst(m_modelChoices)) {
        // The recorded default is a position in the model's full voltage list and may lie beyond
        // the single entry offered here.
        if (m_wellLogging && choice.comboBox == m_outputVoltageComboBox)
            continue;
        choice.comboBox->setCurrentIndex(choice.defaultIndex);
    }
    m_kr7700tCheckBox->setEnabled(m_kr7700tAvailable);
    m_kr7700tCheckBox->setChecked(false);
    applyKr7700tRule();
    m_minimumStackingsComboBox->setCurrentIndex(defaultMinimumStackingsIndex);
    m_maximumStackingsComboBox->setCurrentIndex(defaultMaximumStackingsIndex);
    m_coefficientOfVariationComboBox->setCurrentIndex(resetCoefficientOfVariationIndex);
    updateTiming();
}

// Starts the exchange and returns; the dialog is closed or released by one of the two report
// handlers.
void SSettingsDialog::send()
{
    m_helpToolButton->setEnabled(false);
    // Keeps a second task from being sent from here while the first is unanswered. Both report
    // handlers enable the button again.
    m_okPushButton->setEnabled(false);
    // A reversed range is put in order, not refused: minimum 7 and maximum 4 become 4 and 7.
    // Swapping positions swaps the values because both lists have the same entries.
    if (m_maximumStackingsComboBox->currentText().toInt() <
        m_minimumStackingsComboBox->currentText().toInt()) {
        const int minimum = m_minimumStackingsComboBox->currentIndex();
        m_minimumStackingsComboBox->setCurrentIndex(m_maximumStackingsComboBox->currentIndex());
        m_maximumStackingsComboBox->setCurrentIndex(minimum);
    }

    // Starting from a fresh task leaves nothing of an earlier attempt behind.
    m_settingsTask = SettingsTask();
    m_settingsTask.setCoefficientOfVariation(m_coefficientOfVariationComboBox->currentText().toFloat());
    // The list shows watts and the task takes microwatts, so "250" is sent as 250000000. The
    // voltage below goes from volts to millivolts in the same way, "400" as 400000.
    m_settingsTask.setMaximumOutputPower(float(m_maximumOutputPowerComboBox->currentText().toInt()) *
                                         microwattsPerWatt);
    m_settingsTask.setMaximumStackings(quint8(m_maximumStackingsComboBox->currentText().toInt()));
    m_settingsTask.setMinimumStackings(quint8(m_minimumStackingsComboBox->currentText().toInt()));
    m_settingsTask.setOutputVoltage(millivoltsPerVolt * m_outputVoltageComboBox->currentText().toFloat());
    m_settingsTask.setPauseDelay(quint16(m_pauseDelayComboBox->currentText().toInt()));
    m_settingsTask.setPauseSamples(quint16(m_pauseSamplesComboBox->currentText().toInt()));
    m_settingsTask.setPulseDelay(quint16(m_pulseDelayComboBox->currentText().toInt()));
    m_settingsTask.setPulseSamples(quint16(m_pulseSamplesComboBox->currentText().toInt()));
    m_settingsTask.setSelfPotentialSamples(quint16(m_selfPotentialSamplesComboBox->currentText().toInt()));
    // Position 0 is "50" and position 1 is "60", so the order in which fillChoices() adds them
    // matters here.
    m_settingsTask.setSixtySamplesPerSecond(m_sampleRateComboBox->currentIndex() != 0);
    m_settingsTask.setKr7700t(m_kr7700tCheckBox->isChecked());
    // Set before sending, so that a report delivered during the call would clear it and not be
    // overwritten afterwards.
    m_awaitingReply = true;
    STaskManager::instance()->sendTask(this, &m_settingsTask);
}

// The choices are remembered only here, so settings that the instrument did not acknowledge never
// become the next start selection.
void SSettingsDialog::onSettingsReport(const SettingsReport&)
{
    m_awaitingReply = false;
    saveIndices();
    m_helpToolButton->setEnabled(true);
    m_okPushButton->setEnabled(true);
    accept();
}

// The dialog stays open with its selections. Clearing the flag lets the operator close it again,
// and enabling OK allows another attempt.
void SSettingsDialog::onErrorReport(const ErrorReport& report)
{
    m_awaitingReply = false;
    SReportListener::onErrorReport(report);
    m_helpToolButton->setEnabled(true);
    m_okPushButton->setEnabled(true);
}

// In Qt the Escape key and the window's close button also end in reject(), so this one check
// covers them. Accepting does not pass through here.
void SSettingsDialog::reject()
{
    if (!m_awaitingReply)
        QDialog::reject();
}

void SSettingsDialog::saveIndices()
{
    SettingsStore store(storeName());
    for (QComboBox* comboBox :
         {m_coefficientOfVariationComboBox, m_maximumOutputPowerComboBox, m_maximumStackingsComboBox,
          m_minimumStackingsComboBox, m_outputVoltageComboBox, m_pauseDelayComboBox, m_pauseSamplesComboBox,
          m_pulseDelayComboBox, m_pulseSamplesComboBox, m_sampleRateComboBox,
          m_selfPotentialSamplesComboBox}) {
        // The single well-logging entry is at position 0; storing that would overwrite the voltage
        // chosen for other measurements. The external transmitter's tick is left out below for a
        // similar reason, as it is always unavailable in well logging.
        if (!(m_wellLogging && comboBox == m_outputVoltageComboBox))
            store.setValue(comboBox->objectName(), comboBox->currentIndex());
    }
    if (!m_wellLogging)
        store.setValue(m_kr7700tCheckBox->objectName(), m_kr7700tCheckBox->isChecked());
}

// Call it after construction, so that the session's values replace the remembered ones. Power and
// voltage are first brought to the units of the lists: a stored 400000 millivolts becomes 400 and
// selects the entry "400".
void SSettingsDialog::setEriSettings(const SEriSettings& eriSettings)
{
    selectFloat(m_coefficientOfVariationComboBox, eriSettings.coefficientOfVariation());
    selectFloat(m_maximumOutputPowerComboBox, eriSettings.maximumOutputPower() / microwattsPerWatt);
    selectInteger(m_maximumStackingsComboBox, eriSettings.maximumStackings());
    selectInteger(m_minimumStackingsComboBox, eriSettings.minimumStackings());
    selectFloat(m_outputVoltageComboBox, eriSettings.outputVoltage() / millivoltsPerVolt);
    selectInteger(m_pauseDelayComboBox, eriSettings.pauseDelay());
    selectInteger(m_pauseSamplesComboBox, eriSettings.pauseSamples());
    selectInteger(m_pulseDelayComboBox, eriSettings.pulseDelay());
    selectInteger(m_pulseSamplesComboBox, eriSettings.pulseSamples());
    selectInteger(m_selfPotentialSamplesComboBox, eriSettings.selfPotentialSamples());
    m_sampleRateComboBox->setCurrentIndex(eriSettings.sixtySamplesPerSecond() ? 1 : 0);
    m_kr7700tCheckBox->setChecked(eriSettings.kr7700t());
    // setChecked() does not emit clicked, so the voltage and power boxes have to be brought in
    // line here.
    applyKr7700tRule();
}

SEriSettings SSettingsDialog::eriSettings() const
{
    return toEriSettings(m_settingsTask);
}
