#pragma once

#include "ui_PSignalsDialog.h"

#include <QDialog>

class PProcessedSignalPlotWidget;
class PSignal;
class PSignalPlotWidget;

/// The recorded waveforms of one measured line: the raw samples of its input voltage, output current and
/// output voltage, all three limited at once to pulses, pauses or both, and the IP decay curve of its input
/// voltage, or, for a line measured without pause samples, a notice that it has none. Read-only.
class PSignalsDialog : public QDialog, private Ui::PSignalsDialog
{
    Q_OBJECT

public:
    enum Show { AllSamples = 0, PulseSamples = 1, PauseSamples = 2 };

    PSignalsDialog(const PSignal& inputVoltage, const PSignal& outputCurrent, const PSignal& outputVoltage,
                   QWidget* parent = nullptr);

private:
    void on_showComboBox(const QString& text);

    PSignalPlotWidget* m_inputVoltagePlotWidget;
    PSignalPlotWidget* m_outputCurrentPlotWidget;
    PSignalPlotWidget* m_outputVoltagePlotWidget;
    PProcessedSignalPlotWidget* m_processedSignalPlotWidget;
};
