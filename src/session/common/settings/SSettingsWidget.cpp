/*
 * Displays a session's measuring settings read-only, as labels and a timing plot, and lets the
 * operator change them through the settings dialog. The widget's own copy of the settings is the
 * source of what is shown. A change runs the dialog on that copy, replaces it after acceptance,
 * refreshes the labels and then emits a signal with the new values. The flags given at
 * construction decide which rows are visible and are passed on to the dialog, so both show the
 * same selection.
 */
#include "session/common/settings/SSettingsWidget.h"

#include "core/Brushes.h"
#include "link/protocol/STaskManager.h"
#include "session/common/SessionCentralWidget.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/common/settings/STimingPlotWidget.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

// The widget copies the settings, so later changes to the caller's object are not seen here; new
// values come in through change(). The four flags are kept because the dialog is built anew each
// time.
SSettingsWidget::SSettingsWidget(const SEriSettings& eriSettings, bool showResistivityIp,
                                 bool showSelfPotential, bool fixedSampling, bool wellLogging,
                                 QWidget* parent)
    : QWidget(parent)
    , m_eriSettings(eriSettings)
    , m_timingPlotWidget(new STimingPlotWidget())
    , m_showResistivityIp(showResistivityIp)
    , m_showSelfPotential(showSelfPotential)
    , m_fixedSampling(fixedSampling)
    , m_wellLogging(wellLogging)
{
    setupUi(this);
    for (QLabel* label : {m_sampleRateLabel, m_selfPotentialSamplesLabel, m_pulseDelayLabel,
                          m_pulseSamplesLabel, m_pauseDelayLabel, m_pauseSamplesLabel, m_outputVoltageLabel,
                          m_maximumOutputPowerLabel, m_stackingsLabel, m_coefficientOfVariationLabel})
        styleLabel(label, true, false, Qt::AlignCenter, Qt::transparent);
    // The box only displays the state; the tick is changed in the dialog.
    m_kr7700tCheckBox->setEnabled(false);
    m_timingPlotLayout->addWidget(m_timingPlotWidget);
    m_pulseDelayPixmapLabel->setPixmap(colorSwatch(blueHatchBrush));
    m_pulseSamplesPixmapLabel->setPixmap(colorSwatch(blueCrossHatchBrush));
    m_pauseDelayPixmapLabel->setPixmap(colorSwatch(redHatchBrush));
    m_pauseSamplesPixmapLabel->setPixmap(colorSwatch(redCrossHatchBrush));
    showSettings();

    // These rows are filled even when hidden, so showSettings() needs no knowledge of the flags.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pulseDelayPixmapLabel, m_pulseDelayTextLabel, m_pulseDelayLabel, m_pulseSamplesPixmapLabel,
             m_pulseSamplesTextLabel, m_pulseSamplesLabel, m_pauseDelayPixmapLabel, m_pauseDelayTextLabel,
             m_pauseDelayLabel, m_pauseSamplesPixmapLabel, m_pauseSamplesTextLabel, m_pauseSamplesLabel,
             m_timingPlotWidget})
        widget->setVisible(showResistivityIp);
    m_selfPotentialSamplesTextLabel->setVisible(showSelfPotential);
    m_selfPotentialSamplesLabel->setVisible(showSelfPotential);
    m_tabWidget->setTabVisible(m_tabWidget->indexOf(m_transmitterReceiverTab), showResistivityIp);
    // The rows keep their own height: the tabs take no more than their pages need, and a hidden page does
    // not count.
    m_tabWidget->setSizePolicy(m_tabWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    if (!showResistivityIp)
        m_transmitterReceiverTab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SSettingsWidget"); });
    connect(m_changePushButton, &QPushButton::clicked, this, &SSettingsWidget::change);
}

// Rewrites the labels and the plot from m_eriSettings, so it has to run after each assignment to
// that member. It can be called repeatedly, since it replaces texts and adds no widgets.
void SSettingsWidget::showSettings()
{
    const SEriSettings& settings = m_eriSettings;
    // The settings hold a flag, not a rate. The number derived here serves the plot, the rate
    // label and both durations, which keeps them in agreement.
    const quint8 rate = settings.sixtySamplesPerSecond() ? 60 : 50;
    m_timingPlotWidget->setTiming(rate, settings.pulseDelay(), settings.pulseSamples(), settings.pauseDelay(),
                                  settings.pauseSamples());

    // A template for sample count, duration and unit. Each arg() call returns a new string, so the
    // same template serves both the pulse and the pause.
    const QString samples("%1 (%2 %3)");
    m_sampleRateLabel->setText(QString::number(rate));
    m_selfPotentialSamplesLabel->setText(QString::number(settings.selfPotentialSamples()));
    m_pulseDelayLabel->setText(QString::number(settings.pulseDelay()));
    m_pulseSamplesLabel->setText(samples.arg(settings.pulseSamples())
                                     .arg(samplesDuration(settings.pulseSamples(), rate))
                                     .arg(tr("msec")));
    m_pauseDelayLabel->setText(QString::number(settings.pauseDelay()));
    m_pauseSamplesLabel->setText(samples.arg(settings.pauseSamples())
                                     .arg(samplesDuration(settings.pauseSamples(), rate))
                                     .arg(tr("msec")));
    // Stored millivolts are shown as whole volts, 400000 as "400". The power below goes from
    // microwatts to watts, 250000000 as "250".
    m_outputVoltageLabel->setText(QString::number(double(settings.outputVoltage() / 1000.0F), 'f', 0));
    m_maximumOutputPowerLabel->setText(
        QString::number(double(settings.maximumOutputPower() / 1000000.0F), 'f', 0));
    // Minimum and maximum share one label, for example "3 ... 5".
    m_stackingsLabel->setText(
        QString("%1 ... %2").arg(settings.minimumStackings()).arg(settings.maximumStackings()));
    m_coefficientOfVariationLabel->setText(
        QString::number(double(settings.coefficientOfVariation()), 'f', 1));

    // The external transmitter has its own voltage and power.
    m_kr7700tCheckBox->setChecked(settings.kr7700t());
    // Set in both directions on each call, so the voltage and power rows come back when a change
    // returns to the internal transmitter.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_outputVoltageTextLabel, m_outputVoltageLabel,
                                         m_maximumOutputPowerTextLabel, m_maximumOutputPowerLabel})
        widget->setVisible(!settings.kr7700t());
}

// Runs the dialog and takes over its result. Until it is accepted, the widget's settings, labels
// and listeners stay untouched, also after a failed attempt that the operator then abandons.
void SSettingsWidget::change()
{
    // Measuring goes on under the dialog and may end the session; the screen, and this tab with it, must
    // outlive the dialog, so that what the instrument has taken is also what the session holds.
    const SessionCentralWidget::DialogScope scope(this);
    SSettingsDialog dialog(connectedInstrument(), m_showResistivityIp, m_showSelfPotential, m_fixedSampling,
                           m_wellLogging);
    // The dialog's constructor selects the choices remembered for the model. This replaces them
    // with the session's own settings; without it, pressing OK straight away could send values
    // from another session.
    dialog.setEriSettings(m_eriSettings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog returns what was sent, so this copy matches what the instrument acknowledged. The
    // labels are refreshed before the signal, so a slot that runs directly finds the widget
    // already up to date.
    m_eriSettings = dialog.eriSettings();
    showSettings();
    emit s_settingsChanged(m_eriSettings);
}
