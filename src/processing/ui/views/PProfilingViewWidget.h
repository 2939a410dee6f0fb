#pragma once

#include "processing/ui/views/PPlotViewWidget.h"
#include "ui_PProfilingViewWidget.h"

#include <QMap>

class PLevelsPlotItem;
class QwtPlotCurve;
class QwtPlotRescaler;

/// One shown line of the profiling view.
struct PProfilingSample
{
    quint32 lx;
    float distance; ///< Along the scope's x edge, m.
    /// The shown value at first; then -sign(r) × log10|r| of its ratio r to the level's mean.
    float value;
    float y; ///< The plotted pseudo-depth, m; written by each rebuild of the curves.
    float marked;
};

/// The Profiling tab: the lines inside the scope in levels of equal pseudo-depth (to the millimetre), one
/// curve per level along the scope's x edge. A point lies off its level's depth by the logarithm of its value
/// over the level's mean, scaled by the scope's depth and the scale factor: above the mean it bulges up.
/// Marked lines are red over the blue curves; the aspect ratio exaggerates the depth.
///
/// Values that are not finite are left out of a level's mean, and a point whose place is not finite is
/// neither drawn nor selectable.
class PProfilingViewWidget : public PPlotViewWidget, private Ui::PProfilingViewWidget
{
    Q_OBJECT

public:
    explicit PProfilingViewWidget(QWidget* parent = nullptr);

    void setData(PData data) override;

    /// Rebuilds the curves from the levels for a slider value of 1 to 100.
    void updateCurves(int sliderValue);
    void autoScale();

    const PLevelsPlotItem* levelsItem() const { return m_levelsItem; }
    const QwtPlotCurve* markedCurve() const { return m_markedCurve; }

protected:
    const Points& selectablePoints() const override { return m_lxPoints; }

private:
    void setAspectRatio(const QString& text);

    QwtPlotRescaler* m_plotRescaler;
    QwtPlotShapeItem* m_scopeShapeItem;
    QMap<float, QList<PProfilingSample>> m_levelsSamples;
    PLevelsPlotItem* m_levelsItem;
    QwtPlotCurve* m_markedCurve;
    Points m_lxPoints;
    float m_scopeXPosition = 0;
    float m_scopeYPosition = 0;
    float m_scopeAngle = 0;
    float m_scopeZSize = 0;
    float m_scaleFactor = 0;
    bool m_autoScale = true;
};

/// Orders a level's samples by distance; runs of neighbours closer than 1 mm by value, lowest first and
/// NaN last.
void sortLevel(QList<PProfilingSample>& samples);

/// Turns each value into -sign(r) × log10|r| of its ratio r to the mean of the level's finite, measured
/// values; a value that was not measured becomes NaN, a point that is not drawn.
void normaliseLevel(QList<PProfilingSample>& samples);

/// The level of a pseudo-depth: to the nearest millimetre, halves upwards.
float levelOf(float depth);
