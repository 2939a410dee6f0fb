/*
 * Plots the shown value of the lines in the scope against pseudo-depth, or hides the plot behind a
 * label when that value has no sounding curve. A delivery passes the target check first, then one
 * loop fills the two curves and the keyed points for selection. The axes fit themselves when the
 * view was empty before and otherwise keep their scale until the Auto button is clicked.
 */
#include "processing/ui/views/PSoundingViewWidget.h"

#include "core/Brushes.h"
#include "processing/ui/PTargets.h"
#include "processing/ui/views/PPlotMagnifier.h"
#include "widgets/PlotStyle.h"
#include "widgets/Style.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_engine.h>

#include <cfloat>
#include <cmath>

namespace {

/// The shown values that a sounding curve means something for: resistivity and chargeability.
bool isSounded(int target)
{
    // The cast folds two tests into one: 0 and 1 pass, 2 fails, and -1 becomes a huge unsigned
    // number and fails too.
    return unsigned(target) <= 1;
}

} // namespace

PSoundingViewWidget::PSoundingViewWidget(QWidget* parent)
    : PPlotViewWidget(parent)
{
    setupUi(this);
    setFramed(m_frame, true);
    styleLabel(m_unavailableTextLabel, true, false, Qt::AlignCenter, greenBrush.color());

    auto* plot = new QwtPlot; // The layout gives it a parent.
    // Equal factors take equal lengths: 10 to 100 is as long as 100 to 1000.
    plot->setAxisScaleEngine(QwtPlot::yLeft, new QwtLogScaleEngine(10));
    setUpPlot(plot, true, false, QString(), QString(), false, false);
    m_verticalLayout->addWidget(plot);

    m_allCurve = new QwtPlotCurve(QString()); // The plot owns its items.
    styleCurve(m_allCurve, Qt::blue, false, true);
    m_allCurve->attach(plot);
    m_markedCurve = new QwtPlotCurve(QString());
    styleCurve(m_markedCurve, Qt::red, false, true);
    m_markedCurve->attach(plot);

    connect(m_autoPushButton, &QPushButton::clicked, this, &PSoundingViewWidget::autoScale);
    setUpPlotTools(plot, m_rectangleRadioButton, m_polygonRadioButton, m_helpToolButton);
    magnifier()->setAxisEnabled(QwtPlot::yLeft, false); // The wheel zooms the pseudo-depth only.
}

void PSoundingViewWidget::setAvailable(bool available)
{
    plot()->setVisible(available);
    m_unavailableTextLabel->setVisible(!available);
}

void PSoundingViewWidget::setData(PData data)
{
    const int target = data.target();
    // Returning here leaves the curves and m_lxPoints as they were, so a later sounded target does
    // not count as a first filling.
    if (!isSounded(target)) {
        setAvailable(false);
        return;
    }
    setAvailable(true);
    const PlotUpdate update(plot());
    plot()->setAxisTitle(QwtPlot::xBottom, tr("Pseudo-depth") + QString(" [%1]").arg(tr("m")));
    plot()->setAxisTitle(QwtPlot::yLeft, PTargets::targets().value(target));

    // Has to be read before the list is cleared; it decides below whether the axes fit the new
    // samples or stay frozen.
    const bool wasEmpty = m_lxPoints.isEmpty();
    m_lxPoints.clear();
    QVector<QPointF> all;
    QVector<QPointF> marked;
    const PData::Lines& lines = data.lxLines();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // NaN fails both comparisons in the negated test below, so it is skipped just like 0, -5
        // or infinity.
        const float value = line->targetValue();
        // An infinite value would stretch the axis over everything else; a logarithm needs a positive one.
        if (!line->isActive() || !line->isEnabled() || !line->isInside() || !(value > 0 && value < FLT_MAX))
            continue;
        const QPointF point(line->focus().z(), value);
        // A marked line goes into both lists, so the blue curve stays complete under the red one.
        all << point;
        if (line->isMarked())
            marked << point;
        m_lxPoints << qMakePair(line.key(), point);
    }
    plot()->setAxisAutoScale(QwtPlot::xBottom, wasEmpty);
    plot()->setAxisAutoScale(QwtPlot::yLeft, wasEmpty);
    m_allCurve->setSamples(all);
    m_markedCurve->setSamples(marked);
}

QPointF PSoundingViewWidget::selectionPosition(const QPointF& position) const
{
    // On this axis 100 lies midway between 10 and 1000, as 2 does between 1 and 3. The logarithm
    // is defined for the stored points because setData() keeps positive values only.
    return {position.x(), std::log10(position.y())};
}

void PSoundingViewWidget::autoScale()
{
    // Holds until the next delivery, which freezes the scales again if points were already there.
    plot()->setAxisAutoScale(QwtPlot::xBottom, true);
    plot()->setAxisAutoScale(QwtPlot::yLeft, true);
    plot()->replot();
}
