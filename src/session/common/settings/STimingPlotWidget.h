#pragma once

#include <QWidget>

#include <array>

class QwtPlot;
class QwtPlotIntervalCurve;

/// One measuring cycle as four bands along the time axis: pulse delay, pulse samples, pause delay and pause
/// samples, in the brushes of the timing legends beside it. A passive picture.
class STimingPlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit STimingPlotWidget(QWidget* parent = nullptr);

    /// Delays in milliseconds, samples as counts at `samplesPerSecond` (50 or 60).
    void setTiming(quint8 samplesPerSecond, quint16 pulseDelay, quint16 pulseSamples, quint16 pauseDelay,
                   quint16 pauseSamples);

private:
    QwtPlot* m_plot;
    std::array<QwtPlotIntervalCurve*, 4> m_curves{};
};

/// In whole milliseconds, as the instrument's single-precision clock counts them: 15 samples at 60 per
/// second last 249 ms.
quint16 samplesDuration(quint16 samples, quint8 samplesPerSecond);
