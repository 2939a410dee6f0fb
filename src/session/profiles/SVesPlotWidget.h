#pragma once

#include "ui_SVesPlotWidget.h"

#include <QPointF>
#include <QVector>
#include <QWidget>

class QwtPlot;
class QwtPlotCurve;

/// The sounding curves: apparent resistivity over AB/2 on logarithmic axes, one curve per MN/2 group. The
/// canvas is kept square and both axes span the same number of whole decades, so that a decade is as long
/// across as it is up, as a sounding is read.
class SVesPlotWidget : public QWidget, private Ui::SVesPlotWidget
{
    Q_OBJECT

public:
    explicit SVesPlotWidget(quint8 groups, QWidget* parent = nullptr);
    ~SVesPlotWidget() override;

    /// Replaces the points of one group: x = AB/2 in metres, y = apparent resistivity in ohm-metres. Points
    /// that cannot stand on a logarithmic axis (zero, negative, infinite or NaN) are left out. A group
    /// outside the count given at construction is ignored.
    void setCurve(quint8 group, const QVector<QPointF>& points);

    /// The ranges of the two axes, for those who check the fit.
    QPair<double, double> xRange() const;
    QPair<double, double> yRange() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rescale();

    QwtPlot* m_plot;
    QVector<QwtPlotCurve*> m_curves;
};
