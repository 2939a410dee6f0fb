#pragma once

#include <QVector>
#include <QWidget>
#include <qwt_samples.h>

class QwtPlot;
class QwtPlotIntervalCurve;

/// The raw samples of one quantity of a measurement: a filled step curve per pulse block in blue and per
/// pause block in red, on the instrument's time axis in milliseconds. Either group, or both, is shown.
class SRawDataPlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SRawDataPlotWidget(QWidget* parent = nullptr);

    /// Removes every curve; the ranges stay.
    void clear();
    void addPulseCurve(const QVector<QwtIntervalSample>& samples);
    void addPauseCurve(const QVector<QwtIntervalSample>& samples);
    /// Take effect at the next show operation.
    void setPulseRange(float minimum, float maximum);
    void setPauseRange(float minimum, float maximum);
    void setTimeRange(float from, float to);

    void showAllSamples();
    void showPulseSamples();
    void showPauseSamples();

    QwtPlot* plot() const { return m_plot; }
    const QVector<QwtPlotIntervalCurve*>& pulseCurves() const { return m_pulseCurves; }
    const QVector<QwtPlotIntervalCurve*>& pauseCurves() const { return m_pauseCurves; }

private:
    void addCurve(const QVector<QwtIntervalSample>& samples, const QBrush& brush,
                  QVector<QwtPlotIntervalCurve*>& curves);
    void show(bool pulse, bool pause, float minimum, float maximum);

    QwtPlot* m_plot;
    QVector<QwtPlotIntervalCurve*> m_pulseCurves;
    QVector<QwtPlotIntervalCurve*> m_pauseCurves;
    float m_pulseMinimum = 0;
    float m_pulseMaximum = 0;
    float m_pauseMinimum = 0;
    float m_pauseMaximum = 0;
};
