#pragma once

#include "ui_PSignalPlotWidget.h"

#include <QVector>
#include <QWidget>

#include <cfloat>

class PSignal;
class QwtPlot;
class QwtPlotIntervalCurve;

/// Every recorded sample of one signal at its place on the time axis: each pulse a blue hatched step area,
/// each pause a red one, from 0 to the sample values. The time axis runs from the first recorded start to
/// the end of the last block; the value axis fits the samples shown.
///
/// A signal is drawn as far as it has both samples and start times: a block without its start time is left
/// out, and a signal without blocks or without a sample rate gives an empty plot.
class PSignalPlotWidget : public QWidget, private Ui::PSignalPlotWidget
{
    Q_OBJECT

public:
    explicit PSignalPlotWidget(const PSignal& signal, QWidget* parent = nullptr);

    void showAllSamples();
    void showPulseSamples();
    void showPauseSamples();

    QwtPlot* plot() const { return m_plot; }
    const QVector<QwtPlotIntervalCurve*>& pulseCurves() const { return m_pulseCurves; }
    const QVector<QwtPlotIntervalCurve*>& pauseCurves() const { return m_pauseCurves; }

private:
    void showBlocks(bool pulses, bool pauses, float minimum, float maximum);

    QwtPlot* m_plot;
    QVector<QwtPlotIntervalCurve*> m_pulseCurves;
    QVector<QwtPlotIntervalCurve*> m_pauseCurves;
    float m_pulseMinimum = FLT_MAX;
    float m_pulseMaximum = -FLT_MAX;
    float m_pauseMinimum = FLT_MAX;
    float m_pauseMaximum = -FLT_MAX;
};
