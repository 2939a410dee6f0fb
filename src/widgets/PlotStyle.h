#pragma once

#include <QString>
#include <qwt_scale_draw.h>

class QBrush;
class QColor;
class QPen;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotIntervalCurve;

/// A scale that writes its numbers as the tables beside it do, in every language: a dot before the decimals
/// and no group separator ("-3000", "0.5"), where the locale's own would read a group separator for a decimal
/// point or the other way round.
class PlainScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};

/// The look of every plot, its axes written by a PlainScaleDraw. Switches automatic replot on.
void setUpPlot(QwtPlot* plot, bool grid, bool minorGrid, const QString& xTitle, const QString& yTitle,
               bool invertX, bool invertY);

void styleCurve(QwtPlotCurve* curve, const QColor& color, bool line, bool symbols);
void styleIntervalCurve(QwtPlotIntervalCurve* curve, const QPen& pen, const QBrush& brush);

/// Holds automatic replot off while a plot is being filled, and replots once at the end of the scope. A
/// hidden plot only gets its axes updated, and is drawn when it is shown.
class PlotUpdate
{
    Q_DISABLE_COPY_MOVE(PlotUpdate)

public:
    explicit PlotUpdate(QwtPlot* plot);
    ~PlotUpdate();

private:
    QwtPlot* m_plot;
    bool m_autoReplot;
};
