/*
 * Puts three sample plots and one decay plot into the tabs and lets one combo box drive the sample
 * plots together. The entries of the combo box carry Show values, which on_showComboBox turns into
 * the method to call on each of the three plots. The decay plot does not depend on this choice;
 * its visibility is settled once, in the constructor.
 */
#include "processing/ui/dialogs/PSignalsDialog.h"

#include "core/Brushes.h"
#include "processing/data/PSignal.h"
#include "processing/ui/dialogs/PProcessedSignalPlotWidget.h"
#include "processing/ui/dialogs/PSignalPlotWidget.h"
#include "widgets/Measures.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <algorithm>

PSignalsDialog::PSignalsDialog(const PSignal& inputVoltage, const PSignal& outputCurrent,
                               const PSignal& outputVoltage, QWidget* parent)
    : QDialog(parent)
    , m_inputVoltagePlotWidget(new PSignalPlotWidget(inputVoltage)) // The tab layouts adopt the plots.
    , m_outputCurrentPlotWidget(new PSignalPlotWidget(outputCurrent))
    , m_outputVoltagePlotWidget(new PSignalPlotWidget(outputVoltage))
    , m_processedSignalPlotWidget(new PProcessedSignalPlotWidget(inputVoltage))
{
    setUpLargeDialog(this);
    setupUi(this);
    m_windowTitleLabel->hide();
    setTabsAtBottom(m_outerTabWidget, true);
    connectHelp(m_helpToolButton, this);

    m_pulseSamplesPixmapLabel->setPixmap(colorSwatch(blueCrossHatchBrush));
    m_pauseSamplesPixmapLabel->setPixmap(colorSwatch(redCrossHatchBrush));
    // The Show value travels as item data, so the handler depends neither on the translated text
    // nor on the position of the entry.
    m_showComboBox->addItem(tr("All samples"), AllSamples);
    m_showComboBox->addItem(tr("Pulse samples"), PulseSamples);
    m_showComboBox->addItem(tr("Pause samples"), PauseSamples);
    const QString caption("%1 [%2]");
    m_innerTabWidget->setTabText(0, caption.arg(tr("Input voltage"), tr("mV")));
    m_innerTabWidget->setTabText(1, caption.arg(tr("Output current"), tr("mA")));
    m_innerTabWidget->setTabText(2, caption.arg(tr("Output voltage"), tr("V")));

    m_inputVoltageTab->layout()->addWidget(m_inputVoltagePlotWidget);
    m_outputCurrentTab->layout()->addWidget(m_outputCurrentPlotWidget);
    m_outputVoltageTab->layout()->addWidget(m_outputVoltagePlotWidget);
    // The signal is connected only at the end of the constructor, so the initial choice is applied
    // by hand.
    on_showComboBox(m_showComboBox->currentText());
    m_ipCurveTab->layout()->addWidget(m_processedSignalPlotWidget);
    // Without pause samples there is no decay to draw, and an empty plot would look like a fault.
    const QList<PSignal::Samples>& pauses = inputVoltage.pauseSamplesEnabled();
    // One pause block with samples is enough. A list that holds only empty blocks counts as having
    // no pause samples.
    const bool hasIpCurve = std::any_of(pauses.cbegin(), pauses.cend(),
                                        [](const PSignal::Samples& pause) { return !pause.isEmpty(); });
    styleLabel(m_noIpCurveLabel, true, false, Qt::AlignCenter, greenBrush.color());
    // The notice and the plot exclude each other. The plot widget is built in either case, so it
    // only needs hiding.
    m_noIpCurveLabel->setVisible(!hasIpCurve);
    m_processedSignalPlotWidget->setVisible(hasIpCurve);

    connect(m_showComboBox, &QComboBox::currentTextChanged, this, &PSignalsDialog::on_showComboBox);
}

// The text is ignored because it is translated; the item data decides.
void PSignalsDialog::on_showComboBox(const QString& /*text*/)
{
    void (PSignalPlotWidget::*mode)() = nullptr;
    // Without a current entry the data is an invalid QVariant, whose toInt() is 0, and that is
    // AllSamples.
    switch (m_showComboBox->currentData().toInt()) {
    case AllSamples:
        mode = &PSignalPlotWidget::showAllSamples;
        break;
    case PulseSamples:
        mode = &PSignalPlotWidget::showPulseSamples;
        break;
    case PauseSamples:
        mode = &PSignalPlotWidget::showPauseSamples;
        break;
    default:
        return;
    }
    // All three plots get the same mode, so the tabs stay comparable when the user switches
    // between them.
    for (PSignalPlotWidget* plot :
         {m_inputVoltagePlotWidget, m_outputCurrentPlotWidget, m_outputVoltagePlotWidget})
        (plot->*mode)();
}
