#pragma once

#include <qwt_plot_magnifier.h>

/// Zooms a plot with the wheel the other way round from the toolkit, as most programs do: turning the wheel
/// away from the operator narrows the shown interval.
class PPlotMagnifier : public QwtPlotMagnifier
{
    Q_OBJECT

public:
    explicit PPlotMagnifier(QWidget* canvas);

protected:
    /// By 1 / `factor`; a factor of 0 or less changes nothing.
    void rescale(double factor) override;
};
