/*
 * Draws the lines of a scope as one curve per pseudo-depth level. A delivery of data groups the
 * shown lines by level, then sorts and normalises each group; the curves are built from these
 * stored samples. Moving the slider repeats only that last step, with the scope depth kept from
 * the delivery. The same step refills the points offered for selection, so these match what is
 * drawn.
 */
#include "processing/ui/views/PProfilingViewWidget.h"

#include "core/NoValue.h"
#include "processing/ui/views/PLevelsPlotItem.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_rescaler.h>
#include <qwt_plot_shapeitem.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float sameDistance = 0.001f; // m

// NaN compares as greater than any number and equal to another NaN, which gives the sort the
// consistent order it needs.
bool lowerValue(const PProfilingSample& a, const PProfilingSample& b)
{
    if (std::isnan(a.value))
        return false;
    return std::isnan(b.value) || a.value < b.value;
}

} // namespace

// Depths that round to the same millimetre give the identical float, so the result can serve as a
// map key: 1.2346 and 1.2351 both become 1.235.
float levelOf(float depth)
{
    // The level rule: add half a millimetre and truncate towards zero, negative depths too.
    return float(qint64(depth * 1000 + 0.5f)) / 1000; // NOLINT(bugprone-incorrect-roundings): the level rule
}

void sortLevel(QList<PProfilingSample>& samples)
{
    // Sorting by distance first and then each run of near neighbours by value is a strict order, which the
    // one comparison "by value when closer than 1 mm" is not: 0, 0.6 and 1.2 mm would make a cycle.
    std::stable_sort(
        samples.begin(), samples.end(),
        [](const PProfilingSample& a, const PProfilingSample& b) { return a.distance < b.distance; });
    auto run = samples.begin();
    while (run != samples.end()) {
        auto end = std::next(run);
        // Each sample is compared with its predecessor, not with the start of the run, so 0, 0.6
        // and 1.2 mm form one run although its ends are further apart than the limit.
        while (end != samples.end() && std::abs(end->distance - std::prev(end)->distance) < sameDistance)
            ++end;
        std::stable_sort(run, end, lowerValue);
        run = end;
    }
}

void normaliseLevel(QList<PProfilingSample>& samples)
{
    // A value that was not measured is no value of the level: in the mean, the no-value mark would push every
    // measured point of the level decades away.
    const auto counts = [](float value) { return std::isfinite(value) && !isNoValue(value); };
    float sum = 0;
    int count = 0;
    for (const PProfilingSample& sample : qAsConst(samples)) {
        if (counts(sample.value)) {
            sum += sample.value;
            ++count;
        }
    }
    const float mean = sum / float(count); // NaN without a finite value: every point then is left out
    for (PProfilingSample& sample : samples) {
        if (isNoValue(sample.value)) {
            sample.value = std::numeric_limits<float>::quiet_NaN(); // not drawn
            continue;
        }
        // With a mean of 100, a value of 1000 gives r = 10 and the result -1, a value of 10 gives
        // +1, and the mean itself gives 0. A value of 0 gives an infinite result, which
        // updateCurves() leaves out.
        const float r = sample.value / mean;
        const float sign = r > 0 ? 1.0f : -1.0f;
        sample.value = float(-sign * std::log10(double(std::abs(r))));
    }
}

PProfilingViewWidget::PProfilingViewWidget(QWidget* parent)
    : PPlotViewWidget(parent)
{
    setupUi(this);
    setFramed(m_frame, true);
    m_scaleFactorHorizontalSlider->setRange(1, 100);
    m_scaleFactorHorizontalSlider->setValue(50);
    for (int ratio = 1; ratio <= 10; ++ratio)
        m_aspectRationComboBox->addItem(QString::number(ratio));

    auto* plot = new QwtPlot; // The layout gives it a parent.
    const QString title("%1 [%2]");
    setUpPlot(plot, true, false, title.arg(tr("Distance"), tr("m")), title.arg(tr("Pseudo-depth"), tr("m")),
              false, true);
    plot->setAutoReplot(false);
    m_verticalLayout->addWidget(plot);

    // The horizontal axis is the reference: the rescaler fits the depth axis to it by the aspect
    // ratio.
    m_plotRescaler = new QwtPlotRescaler(plot->canvas(), QwtPlot::xBottom, QwtPlotRescaler::Fixed);
    m_plotRescaler->setAspectRatio(QwtPlot::yLeft, m_aspectRationComboBox->currentText().toDouble());
    m_scopeShapeItem = newScopeShapeItem(plot);
    m_levelsItem = new PLevelsPlotItem; // The plot owns its items.
    m_levelsItem->attach(plot);
    m_markedCurve = new QwtPlotCurve(QString());
    styleCurve(m_markedCurve, Qt::red, false, true);
    m_markedCurve->setZ(m_levelsItem->z() + 1);
    m_markedCurve->attach(plot);

    // Connected only now, so that setting the slider and filling the combo box above could not
    // call the slots before the plot items existed.
    connect(m_scaleFactorHorizontalSlider, &QSlider::valueChanged, this, &PProfilingViewWidget::updateCurves);
    connect(m_aspectRationComboBox, &QComboBox::currentTextChanged, this,
            &PProfilingViewWidget::setAspectRatio);
    connect(m_autoPushButton, &QPushButton::clicked, this, &PProfilingViewWidget::autoScale);
    setUpPlotTools(plot, m_rectangleRadioButton, m_polygonRadioButton, m_helpToolButton);
}

void PProfilingViewWidget::setData(PData data)
{
    const PScope& scope = data.scope();
    m_scopeXPosition = scope.xPosition();
    m_scopeYPosition = scope.yPosition();
    m_scopeAngle = scope.angle();
    m_scopeShapeItem->setPolygon(scopeFace(scope));
    m_scopeZSize = scope.zSize();
    // Only the first delivery sets the axes to autoscale; later ones leave the operator's zoom and
    // pan alone.
    if (m_autoScale) {
        plot()->setAxisAutoScale(QwtPlot::xBottom, true);
        plot()->setAxisAutoScale(QwtPlot::yLeft, true);
        m_autoScale = false;
    }

    m_levelsSamples.clear();
    const PData::Lines& lines = data.lxLines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (!line->isActive() || !line->isEnabled() || !line->isInside())
            continue;
        const QVector3D& focus = line->focus();
        m_levelsSamples[levelOf(focus.z())] << PProfilingSample{
            line.key(), scopeDistance(focus, m_scopeXPosition, m_scopeYPosition, m_scopeAngle),
            line->targetValue(), 0, line->isMarked() ? 1.0f : 0.0f};
    }
    for (QList<PProfilingSample>& samples : m_levelsSamples) {
        // Sorting comes first because it orders runs by the shown value; normalising reverses that
        // order for a positive mean and positive values.
        sortLevel(samples);
        normaliseLevel(samples);
    }
    // Called directly, as the slider has not moved and sends no signal of its own.
    updateCurves(m_scaleFactorHorizontalSlider->value());
}

void PProfilingViewWidget::updateCurves(int sliderValue)
{
    const PlotUpdate update(plot());
    m_scaleFactor = float(sliderValue) / 100;
    QVector<QPolygonF> levels;
    levels.reserve(m_levelsSamples.size());
    QVector<QPointF> marked;
    m_lxPoints.clear();
    for (auto level = m_levelsSamples.begin(); level != m_levelsSamples.end(); ++level) {
        QPolygonF points;
        points.reserve(level->size());
        for (PProfilingSample& sample : *level) {
            // For a scope depth of 40 m, slider 50 and a normalised value of -1, a point of the 30
            // m level lands at 40 × 0.5 × -1 + 30 = 10 m. The normalised value stays untouched, so
            // repeated slider moves do not add up.
            sample.y = m_scopeZSize * m_scaleFactor * sample.value + level.key();
            if (!std::isfinite(sample.y))
                continue;
            const QPointF point(sample.distance, sample.y);
            points << point;
            if (sample.marked != 0)
                marked << point;
            // Reached only by points with a finite place, so a selection cannot take a line that
            // is not drawn.
            m_lxPoints << qMakePair(sample.lx, point);
        }
        levels << points;
    }
    m_levelsItem->setLevels(levels);
    m_markedCurve->setSamples(marked);
}

void PProfilingViewWidget::autoScale()
{
    plot()->setAxisAutoScale(QwtPlot::xBottom, true);
    plot()->setAxisAutoScale(QwtPlot::yLeft, true);
    // The replot computes the automatic axis ranges, and the rescaler then works from these; in
    // the other order it would start from the old ones.
    plot()->replot();
    m_plotRescaler->rescale();
}

void PProfilingViewWidget::setAspectRatio(const QString& text)
{
    m_plotRescaler->setAspectRatio(QwtPlot::yLeft, text.toDouble());
    // Setting the ratio alone does not move the axes; this applies it, and gives up the current
    // zoom in doing so.
    autoScale();
}
