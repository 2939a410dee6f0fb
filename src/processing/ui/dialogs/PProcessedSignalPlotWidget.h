#pragma once

#include "ui_PProcessedSignalPlotWidget.h"

#include <QWidget>

class PSignal;
class QwtPlot;

/// The induced-polarization decay curve of an input-voltage signal: its reconstructed pause samples as a red
/// step area, starting at the pause delay after the beginning of the pause.
class PProcessedSignalPlotWidget : public QWidget, private Ui::PProcessedSignalPlotWidget
{
    Q_OBJECT

public:
    explicit PProcessedSignalPlotWidget(const PSignal& signal, QWidget* parent = nullptr);

    QwtPlot* plot() const { return m_plot; }

private:
    QwtPlot* m_plot;
};
