#pragma once

#include "link/protocol/Measurements.h"
#include "ui_SSpPlotWidget.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QVector>
#include <QWidget>

class QwtPlot;
class QwtPlotCurve;
class SSpData;
class SSpDataUnit;

/// The self potential of one M-N pair, chosen by the operator, one point per measurement of that pair. It
/// reads the session's data and never changes it. The pairs offered are those of the first measurements it
/// is given.
class SSpPlotWidget : public QWidget, private Ui::SSpPlotWidget
{
    Q_OBJECT

public:
    explicit SSpPlotWidget(QWidget* parent = nullptr);
    ~SSpPlotWidget() override;

    /// Builds every pair's series again from the measured units.
    void setSpData(const SSpData& data);

    /// Adds the points of further measured units, the work growing only with them.
    void addSpDataUnits(const QList<SSpDataUnit>& units);

    /// The series of every pair, ordered by M, then N: x counts the pair's measurements, y is millivolts.
    const QMap<ElectrodePair, QVector<QPointF>>& series() const { return m_mnsPoints; }
    QwtPlot* plot() const { return m_plot; }

private:
    void fillComboBox(const QList<SSpDataUnit>& units);
    void appendPoints(const QList<SSpDataUnit>& units);
    void on_mnChanged();

    QwtPlot* m_plot;
    QwtPlotCurve* m_curve;
    QMap<int, ElectrodePair> m_indexesMns;
    QMap<ElectrodePair, QVector<QPointF>> m_mnsPoints;
};
