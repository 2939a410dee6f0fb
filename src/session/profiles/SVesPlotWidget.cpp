#include "session/profiles/SVesPlotWidget.h"

#include "core/Brushes.h"
#include "widgets/PlotStyle.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <cfloat>
#include <cmath>

namespace {

/// Whole decades of a range: exponents of ten.
struct Decades
{
    float low;
    float high;
};

bool standsOnLogAxis(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && point.x() > 0 && point.y() > 0;
}

/// Widens the narrower of the two so that both span as many decades; the odd one goes below.
void equalizeSpans(Decades& x, Decades& y)
{
    const float nx = x.high - x.low;
    const float ny = y.high - y.low;
    if (nx == ny)
        return;
    Decades& narrower = nx < ny ? x : y;
    const float d = std::fabs(nx - ny);
    narrower.low -= std::ceil(d / 2);
    narrower.high += std::floor(d / 2);
}

} // namespace

SVesPlotWidget::SVesPlotWidget(quint8 groups, QWidget* parent)
    : QWidget(parent)
    , m_plot(new QwtPlot)
{
    setupUi(this);
    setUpPlot(m_plot, true, true, QString("AB/2 [%1]").arg(tr("m")),
              QString("RE [%1*%2]").arg(tr("Ohm"), tr("m")), false, false);
    m_plot->setAxisScaleEngine(QwtPlot::xBottom, new QwtLogScaleEngine(10));
    m_plot->setAxisScaleEngine(QwtPlot::yLeft, new QwtLogScaleEngine(10));
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);
    horizontalLayout->addWidget(m_plot);
    for (int group = 0; group < groups; ++group) {
        auto* curve = new QwtPlotCurve; // Owned by the plot once attached.
        styleCurve(curve, blueBrush.color(), true, true);
        curve->attach(m_plot);
        m_curves.append(curve);
    }
}

SVesPlotWidget::~SVesPlotWidget() = default;

void SVesPlotWidget::setCurve(quint8 group, const QVector<QPointF>& points)
{
    if (group >= m_curves.size())
        return;
    QVector<QPointF> drawn;
    drawn.reserve(points.size());
    std::copy_if(points.begin(), points.end(), std::back_inserter(drawn), standsOnLogAxis);
    m_curves[group]->setSamples(drawn);
    rescale();
}

QPair<double, double> SVesPlotWidget::xRange() const
{
    const QwtInterval interval = m_plot->axisInterval(QwtPlot::xBottom);
    return {interval.minValue(), interval.maxValue()};
}

QPair<double, double> SVesPlotWidget::yRange() const
{
    const QwtInterval interval = m_plot->axisInterval(QwtPlot::yLeft);
    return {interval.minValue(), interval.maxValue()};
}

void SVesPlotWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rescale();
}

void SVesPlotWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rescale();
}

void SVesPlotWidget::rescale()
{
    QWidget* canvas = m_plot->canvas();
    canvas->setFixedWidth(canvas->height());
    m_plot->axisWidget(QwtPlot::xBottom)->setFixedWidth(canvas->width());

    // Every curve holds only points that stand on the axes. An empty one counts as reaching down to 1, so
    // that a group not yet measured keeps both axes starting at 1 or lower.
    float xMin = FLT_MAX, xMax = -FLT_MAX, yMin = FLT_MAX, yMax = -FLT_MAX;
    bool anyPoint = false;
    for (const QwtPlotCurve* curve : qAsConst(m_curves)) {
        if (curve->dataSize() == 0) {
            xMin = std::min(xMin, 1.0f);
            yMin = std::min(yMin, 1.0f);
            continue;
        }
        anyPoint = true;
        const QRectF bounds = curve->boundingRect();
        xMin = std::min(xMin, float(bounds.left()));
        xMax = std::max(xMax, float(bounds.left() + bounds.width()));
        yMin = std::min(yMin, float(bounds.top()));
        yMax = std::max(yMax, float(bounds.top() + bounds.height()));
    }

    Decades x{0, 1};
    Decades y{0, 1};
    if (anyPoint) {
        x = {std::floor(std::log10(xMin)), std::ceil(std::log10(xMax))};
        y = {std::floor(std::log10(yMin)), std::ceil(std::log10(yMax))};
        // A single point on exact powers of ten spans no decade at all.
        if (x.high == x.low && y.high == y.low) {
            x.high += 1;
            y.high += 1;
        }
        equalizeSpans(x, y);
    }
    const PlotUpdate update(m_plot);
    m_plot->setAxisScale(QwtPlot::xBottom, std::pow(10.0, double(x.low)), std::pow(10.0, double(x.high)));
    m_plot->setAxisScale(QwtPlot::yLeft, std::pow(10.0, double(y.low)), std::pow(10.0, double(y.high)));
}
