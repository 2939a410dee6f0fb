/*
 * Fills three drop-down lists with pulse, pause and stacking numbers and shows a duration worked
 * out from them and from the step count given at construction. A change in a list renews the label
 * at once. OK writes the three choices to the settings store under this dialog's own name, where
 * the next dialog looks for them; closing it any other way leaves the stored ones as they were.
 */
#include "design/ui/DEstimateDurationDialog.h"

#include "core/Brushes.h"
#include "core/SettingsStore.h"
#include "design/data/DurationEstimate.h"
#include "widgets/RememberedChoice.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

namespace {

constexpr int durationStepMs = 200;
constexpr int longestDurationMs = 4000;
constexpr int shortPauseMs = 20;
constexpr int mostStackings = 10;
/// Three stackings.
constexpr int defaultStackingsIndex = 2;

const char storeName[] = "DEstimateDurationDialog";

void addNumbers(QComboBox* comboBox, int first, int last, int step)
{
    // Both ends are included: 200 to 4000 in steps of 200 gives twenty entries.
    for (int value = first; value <= last; value += step)
        comboBox->addItem(QString::number(value));
}

quint64 valueOf(const QComboBox* comboBox)
{
    return comboBox->currentText().toULongLong();
}

} // namespace

DEstimateDurationDialog::DEstimateDurationDialog(int stepCount, QWidget* parent)
    : QDialog(parent)
    , m_stepCount(stepCount)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    addNumbers(m_pulseComboBox, durationStepMs, longestDurationMs, durationStepMs);
    m_pauseComboBox->addItem(QString::number(shortPauseMs));
    addNumbers(m_pauseComboBox, durationStepMs, longestDurationMs, durationStepMs);
    addNumbers(m_stackingsComboBox, 1, mostStackings, 1);

    // Restoring comes after the lists are filled, as there must be entries to choose from, and
    // before the signals are connected, so it triggers no estimate; the call at the end makes the
    // first one.
    const SettingsStore store(storeName);
    restoreChoice(store, m_pulseComboBox);
    restoreChoice(store, m_pauseComboBox);
    restoreChoice(store, m_stackingsComboBox, defaultStackingsIndex);

    styleLabel(m_durationLabel, true, false, Qt::AlignCenter, grayBrush.color());
    setUpFixedDialog(this);

    for (QComboBox* comboBox : {m_pulseComboBox, m_pauseComboBox, m_stackingsComboBox})
        connect(comboBox, &QComboBox::currentTextChanged, this, &DEstimateDurationDialog::showEstimate);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &DEstimateDurationDialog::storeChoices);
    showEstimate();
}

void DEstimateDurationDialog::showEstimate()
{
    // A negative step count becomes 0 first: cast directly, -1 would turn into
    // 18446744073709551615.
    m_durationLabel->setText(estimatedDuration(valueOf(m_pulseComboBox), valueOf(m_pauseComboBox),
                                               valueOf(m_stackingsComboBox), quint64(qMax(m_stepCount, 0))));
}

void DEstimateDurationDialog::storeChoices()
{
    SettingsStore store(storeName);
    storeChoice(store, m_pulseComboBox);
    storeChoice(store, m_pauseComboBox);
    storeChoice(store, m_stackingsComboBox);
    accept();
}
