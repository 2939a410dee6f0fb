#pragma once

#include <QVector>
#include <QWidget>
#include <qwt_samples.h>

class QLabel;
class QwtPlot;
class QwtPlotIntervalCurve;

/// The induced-polarization decay of one receiver channel as a red filled step curve over the time since the
/// current was switched off, or "UNAVAILABLE" where no decay applies. The scales cover every sample given
/// since the last clear().
class SIPCurvePlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SIPCurvePlotWidget(QWidget* parent = nullptr);

    /// Empties the curve and the extremes; visibility and scales stay.
    void clear();
    void setSamples(const QVector<QwtIntervalSample>& samples);
    void setUnavailable(bool unavailable);

    QwtPlot* plot() const { return m_plot; }
    const QwtPlotIntervalCurve* curve() const { return m_curve; }

private:
    void resetExtremes();

    QLabel* m_unavailableLabel;
    QwtPlot* m_plot;
    QwtPlotIntervalCurve* m_curve;
    double m_maximumTime = 0;
    double m_minimumValue = 0;
    double m_maximumValue = 0;
};
