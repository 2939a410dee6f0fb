/*
 * Turns the raw sample blocks of a measurement into step curves for two plots and lets the user
 * choose the quantity and the sample group. setData() stores the data, refills the view box and
 * selects an entry, which leads to on_viewChanged(); that rebuilds both plots for the entry's
 * identifier and ends in on_showChanged(), which applies the group. Identifiers from 0 up are
 * channels and negative ones the two outputs. The chosen identifier outlives the refill, so the
 * next measurement can open at the same quantity.
 */
#include "session/common/signals/SSignalsWidget.h"

#include "core/Brushes.h"
#include "session/common/signals/SIPCurvePlotWidget.h"
#include "session/common/signals/SRawDataPlotWidget.h"
#include "widgets/Measures.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"

#include <cfloat>

namespace {

constexpr float periodAt50 = 20.0F;      // ms
constexpr float periodAt60 = 16.666666F; // ms
constexpr float millivoltsPerVolt = 1000;

// Puts the smaller bound first, as an interval needs to be valid: 3 becomes 0 to 3, and -3 becomes
// -3 to 0.
QwtInterval towardsZero(double value)
{
    return value > 0 ? QwtInterval(0, value) : QwtInterval(value, 0);
}

/// A step of length `period` from zero to each value, starting at `start`; `time` ends where it does.
template <class Time>
QVector<QwtIntervalSample> stepCurve(const QVector<float>& values, Time& time, Time period, float scale,
                                     float* minimum = nullptr, float* maximum = nullptr)
{
    // Two points per value plus a zero point at each end. Values 5 and -2 from time 100 with
    // period 20 give 100:0, 100:5, 120:5, 120:-2, 140:-2 and 140:0, and leave `time` at 140.
    // Without values the two zero points remain.
    QVector<QwtIntervalSample> samples;
    samples.reserve(2 * values.size() + 2);
    samples.append(QwtIntervalSample(double(time), 0, 0));
    for (float raw : values) {
        // Scaled before the extremes are taken, so they are in the unit of the curve.
        const float value = raw / scale;
        const QwtInterval interval = towardsZero(double(value));
        samples.append(QwtIntervalSample(double(time), interval));
        time += period;
        samples.append(QwtIntervalSample(double(time), interval));
        // One test covers both pointers: pass both or neither.
        if (minimum) {
            *minimum = std::min(*minimum, value);
            *maximum = std::max(*maximum, value);
        }
    }
    samples.append(QwtIntervalSample(double(time), 0, 0));
    return samples;
}

} // namespace

SSignalsWidget::SSignalsWidget(QWidget* parent)
    : QWidget(parent)
    , m_rawDataPlotWidget(new SRawDataPlotWidget())
    , m_ipCurvePlotWidget(new SIPCurvePlotWidget())
{
    setupUi(this);
    setTabsAtBottom(m_tabWidget, true);
    m_pulseSamplesPixmapLabel->setPixmap(colorSwatch(blueCrossHatchBrush));
    m_pauseSamplesPixmapLabel->setPixmap(colorSwatch(redCrossHatchBrush));
    // The item data are the case values of on_showChanged(), which makes the choice independent of
    // the translated text.
    m_showComboBox->addItem(tr("All samples"), 0);
    m_showComboBox->addItem(tr("Pulse samples"), 1);
    m_showComboBox->addItem(tr("Pause samples"), 2);
    m_rawDataTab->layout()->addWidget(m_rawDataPlotWidget);
    m_ipCurveTab->layout()->addWidget(m_ipCurvePlotWidget);
    // Connected after the items are added, since the first one becomes current and would already
    // call the slot.
    connect(m_showComboBox, &QComboBox::currentTextChanged, this, &SSignalsWidget::on_showChanged);
}

void SSignalsWidget::clear()
{
    // Has to come before the box is touched. The first item added to an empty box becomes current
    // by itself; with the slot connected that would show the output current and overwrite
    // m_identifier before setData() has looked it up.
    disconnect(m_viewComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &SSignalsWidget::on_viewChanged);
    m_indexesIdentifiers.clear();
    m_viewComboBox->clear();
    m_rawDataPlotWidget->clear();
    m_ipCurvePlotWidget->clear();
}

void SSignalsWidget::setData(const SRawOutputEriDataUnit& raw, const SDynamicOutputEriDataUnit& dynamic,
                             const SEriSettings& settings)
{
    clear();
    m_rawOutputEriDataUnit = raw;
    m_dynamicOutputEriDataUnit = dynamic;
    m_eriSettings = settings;

    const auto addEntry = [this](const QString& text, int identifier) {
        // The count before adding is the index that the new item will get, so the insertion must
        // precede addItem().
        m_indexesIdentifiers.insert(m_viewComboBox->count(), identifier);
        m_viewComboBox->addItem(text);
    };
    addEntry(tr("Output current") + QString(" [%1]").arg(tr("mA")), OutputCurrent);
    addEntry(tr("Output voltage") + QString(" [%1]").arg(tr("V")), OutputVoltage);
    const ChannelSampleStacks& channels = raw.channelsInputVoltagePulseSamples();
    for (auto channel = channels.keyBegin(); channel != channels.keyEnd(); ++channel) {
        // Channels count from 0 but are shown from 1, padded to two places, so that channel 0
        // reads "channel  1".
        addEntry(
            tr("Input voltage") +
                QString(" [%1] - %2 %3").arg(tr("mV"), tr("channel")).arg(*channel + 1, 2, 10, QChar(' ')),
            *channel);
    }
    connect(m_viewComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SSignalsWidget::on_viewChanged);

    // Here -1 means that the new measurement lacks the remembered quantity; it is an index, not
    // the identifier OutputVoltage.
    const int index = m_indexesIdentifiers.key(m_identifier, -1);
    if (index == 0)
        on_viewChanged(0);
    else if (index > 0)
        m_viewComboBox->setCurrentIndex(index);
    else
        m_viewComboBox->setCurrentIndex(2);
}

void SSignalsWidget::on_viewChanged(int index)
{
    // The box reports -1 when no entry is current; the plots then stay as they are.
    if (!m_indexesIdentifiers.contains(index))
        return;
    const int identifier = m_indexesIdentifiers.value(index);
    // Both objects live to the end of the function and so span the clearing, the refilling and the
    // rescaling.
    const PlotUpdate rawUpdate(m_rawDataPlotWidget->plot());
    const PlotUpdate ipUpdate(m_ipCurvePlotWidget->plot());
    m_rawDataPlotWidget->clear();
    m_ipCurvePlotWidget->clear();

    const SRawOutputEriDataUnit& raw = m_rawOutputEriDataUnit;
    const float period = m_eriSettings.sixtySamplesPerSecond() ? periodAt60 : periodAt50;
    SampleStacks pulses;
    SampleStacks pauses;
    float scale = 1;
    if (identifier == OutputCurrent) {
        pulses = raw.outputCurrentPulseSamples();
        pauses = raw.outputCurrentPauseSamples();
    } else if (identifier == OutputVoltage) {
        pulses = raw.outputVoltagePulseSamples();
        pauses = raw.outputVoltagePauseSamples();
        scale = millivoltsPerVolt;
    } else {
        // A channel without an entry yields an empty stack, and so no curves.
        pulses = raw.channelsInputVoltagePulseSamples().value(quint8(identifier));
        pauses = raw.channelsInputVoltagePauseSamples().value(quint8(identifier));
    }

    // Shared by both calls of addBlocks(), so the time axis covers pulses and pauses and doesn't
    // move when one group is hidden.
    float earliest = FLT_MAX;
    float latest = -FLT_MAX;
    const auto addBlocks = [&](const SampleStacks& blocks, const TimeStamps& stamps, bool pulse) {
        float minimum = FLT_MAX;
        float maximum = -FLT_MAX;
        // A block without a time stamp has no place on the time axis.
        const int count = std::min(blocks.size(), stamps.size());
        for (int i = 0; i < count; ++i) {
            float time = float(quint32(stamps[i]));
            // Must be read before stepCurve(), which advances `time` to the end of the block: ten
            // samples at 50 per second from 1000 leave it at 1200, the value that `latest` needs.
            earliest = std::min(earliest, time);
            const QVector<QwtIntervalSample> samples =
                stepCurve(blocks[i], time, period, scale, &minimum, &maximum);
            if (pulse)
                m_rawDataPlotWidget->addPulseCurve(samples);
            else
                m_rawDataPlotWidget->addPauseCurve(samples);
            latest = std::max(latest, time);
        }
        if (pulse)
            m_rawDataPlotWidget->setPulseRange(minimum, maximum);
        else
            m_rawDataPlotWidget->setPauseRange(minimum, maximum);
    };
    addBlocks(pulses, raw.pulseSamplesBeginningsTimeStamps(), true);
    addBlocks(pauses, raw.pauseSamplesBeginningsTimeStamps(), false);
    m_rawDataPlotWidget->setTimeRange(earliest, latest);

    if (identifier >= 0) {
        const QVector<float> decay =
            m_dynamicOutputEriDataUnit.channelsDecayInputVoltagePauseSamples().value(quint8(identifier));
        // Time zero is the start of the pause, so the first sample lies one pause delay later.
        // With a delay of 100 and three samples of 20 ms the curve runs from 100 to 160.
        double time = m_eriSettings.pauseDelay();
        // No extremes are asked for, because the decay plot collects its own.
        m_ipCurvePlotWidget->setSamples(stepCurve(decay, time, double(period), 1));
        m_ipCurvePlotWidget->setUnavailable(false);
    } else {
        m_ipCurvePlotWidget->setUnavailable(true);
    }
    // New curves know nothing of the chosen group, and the new ranges reach the axis only through
    // this call.
    on_showChanged({});
    m_identifier = identifier;
}

void SSignalsWidget::on_showChanged(const QString&)
{
    switch (m_showComboBox->currentData().toInt()) {
    case 0:
        m_rawDataPlotWidget->showAllSamples();
        break;
    case 1:
        m_rawDataPlotWidget->showPulseSamples();
        break;
    case 2:
        m_rawDataPlotWidget->showPauseSamples();
        break;
    default:
        break;
    }
}
