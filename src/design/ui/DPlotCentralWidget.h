#pragma once

#include "ui_DPlotCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QColor>
#include <QPointF>

class QwtPlot;

/// Where the measurements of a template unit fall in the pseudo-section: the electrodes along the top and
/// one point per quadripole, coloured by spacing. It only draws.
class DPlotCentralWidget : public CentralWidget, private Ui::DPlotCentralWidget
{
    Q_OBJECT

public:
    DPlotCentralWidget(const QString& title, const QVector<QPointF>& electrodesPositions,
                       const QList<QPair<QColor, QVector<QPointF>>>& colorsPseudoPositions,
                       QWidget* parent = nullptr);

private:
    QwtPlot* m_plot;
};
