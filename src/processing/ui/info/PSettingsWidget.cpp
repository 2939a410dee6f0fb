/*
 * Shows the settings once, at construction, and offers no way to change them. The constructor
 * styles the labels, creates the timing plot and the colour legend, and then either fills the
 * pages through showSettings or replaces them with a notice. showSettings derives the durations
 * from the sample counts and the rate.
 */
#include "processing/ui/info/PSettingsWidget.h"

#include "core/Brushes.h"
#include "session/common/settings/STimingPlotWidget.h"
#include "session/data/SEriSettings.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

PSettingsWidget::PSettingsWidget(const SEriSettings& settings, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    constexpr Qt::Alignment centred = Qt::AlignCenter;
    styleLabel(m_unavailableLabel, true, false, centred, greenBrush.color());
    for (QLabel* value :
         {m_sampleRateLabel, m_pulseDelayLabel, m_pulseSamplesLabel, m_pauseDelayLabel, m_pauseSamplesLabel,
          m_outputVoltageLabel, m_maximumOutputPowerLabel, m_stackingsLabel, m_coefficientOfVariationLabel})
        styleLabel(value, true, false, centred, Qt::transparent);
    // It only shows the value.
    m_kr7700tCheckBox->setEnabled(false);

    // Created even if the settings turn out to be invalid, and before showSettings, which uses the
    // pointer.
    m_timingPlotWidget = new STimingPlotWidget(this);
    m_timingPlotLayout->addWidget(m_timingPlotWidget);
    // The colours of the timing plot.
    m_pulseDelayPixmapLabel->setPixmap(colorSwatch(blueHatchBrush));
    m_pulseSamplesPixmapLabel->setPixmap(colorSwatch(blueCrossHatchBrush));
    m_pauseDelayPixmapLabel->setPixmap(colorSwatch(redHatchBrush));
    m_pauseSamplesPixmapLabel->setPixmap(colorSwatch(redCrossHatchBrush));

    // Invalid settings never reach showSettings, so its labels need no handling of missing values.
    if (settings.isValid()) {
        showSettings(settings);
        m_unavailableLabel->hide();
    } else {
        // "UNAVAILABLE" in the room the pages would take.
        m_unavailableLabel->setFixedSize(m_tabWidget->sizeHint());
        // A hidden widget takes no room in its layout; the fixed size of the label, taken from the
        // size hint of the pages, makes up for it.
        m_tabWidget->hide();
    }
    connectHelp(m_helpToolButton, this);
}

void PSettingsWidget::showSettings(const SEriSettings& settings)
{
    const quint8 rate = settings.sixtySamplesPerSecond() ? 60 : 50;
    // Milliseconds per sample: 20 at a rate of 50, about 16.67 at 60.
    const float sampleLength = 1000.0F / float(rate);
    // The conversion to int cuts off the fraction: 10 samples at 50 give 200, while 7 samples at
    // 60 last 116.67 and are shown as 116.
    const auto pulseDuration = int(float(settings.pulseSamples()) * sampleLength);
    const auto pauseDuration = int(float(settings.pauseSamples()) * sampleLength);
    // The plot gets the rate and the sample counts, not the truncated durations, which serve the
    // labels only.
    m_timingPlotWidget->setTiming(rate, settings.pulseDelay(), settings.pulseSamples(), settings.pauseDelay(),
                                  settings.pauseSamples());

    // Filled as count, duration and unit, for example "10 (200 msec)".
    const QString samples("%1 (%2 %3)");
    m_sampleRateLabel->setText(QString::number(rate));
    m_pulseDelayLabel->setText(QString::number(settings.pulseDelay()));
    m_pulseSamplesLabel->setText(samples.arg(settings.pulseSamples()).arg(pulseDuration).arg(tr("msec")));
    m_pauseDelayLabel->setText(QString::number(settings.pauseDelay()));
    m_pauseSamplesLabel->setText(samples.arg(settings.pauseSamples()).arg(pauseDuration).arg(tr("msec")));
    // Scaled down by 1000 and shown without decimals: 200000 appears as "200".
    m_outputVoltageLabel->setText(QString::number(double(settings.outputVoltage() / 1000), 'f', 0));
    // Scaled down by 1000000: 250000000 appears as "250".
    m_maximumOutputPowerLabel->setText(
        QString::number(double(settings.maximumOutputPower() / 1000000), 'f', 0));
    m_stackingsLabel->setText(
        QString("%1 ... %2").arg(settings.minimumStackings()).arg(settings.maximumStackings()));
    m_coefficientOfVariationLabel->setText(
        QString::number(double(settings.coefficientOfVariation()), 'f', 1));

    // With the external transmitter these belong to it, not to the instrument.
    const bool external = settings.kr7700t();
    // Setting the box from code works although it is disabled, since disabling blocks user input
    // only.
    m_kr7700tCheckBox->setChecked(external);
    // Captions and values are switched together, so no caption is left standing without its value.
    for (QWidget* row :
         {static_cast<QWidget*>(m_outputVoltageTextLabel), static_cast<QWidget*>(m_outputVoltageLabel),
          static_cast<QWidget*>(m_maximumOutputPowerTextLabel),
          static_cast<QWidget*>(m_maximumOutputPowerLabel)})
        row->setVisible(!external);
}
