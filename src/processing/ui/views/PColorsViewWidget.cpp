#include "processing/ui/views/PColorsViewWidget.h"

#include "widgets/Measures.h"
#include "widgets/PlotStyle.h"

#include <qwt_color_map.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <cmath>

namespace {

/// The legend's scale: its numbers, or in their place one text that says why there are none.
class LegendScaleDraw : public PlainScaleDraw
{
public:
    /// An empty notice brings the numbers back.
    void setNotice(const QString& notice)
    {
        m_notice = notice;
        invalidateCache();
    }

    QwtText label(double value) const override
    {
        return m_notice.isEmpty() ? PlainScaleDraw::label(value) : QwtText(m_notice);
    }

protected:
    /// The notice's place holds no value to point at.
    void drawTick(QPainter* painter, double value, double length) const override
    {
        if (m_notice.isEmpty())
            PlainScaleDraw::drawTick(painter, value, length);
    }

private:
    QString m_notice;
};

} // namespace

PColorsViewWidget::PColorsViewWidget(QWidget* parent)
    : PViewWidget(parent)
    , m_scaleEngine(std::make_unique<QwtLogScaleEngine>(10))
{
    setupUi(this);
    m_scaleWidget = new QwtScaleWidget;               // The layout gives it a parent.
    m_scaleWidget->setScaleDraw(new LegendScaleDraw); // The scale widget takes it.
    m_scaleWidget->setAlignment(QwtScaleDraw::BottomScale);
    m_scaleWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_scaleWidget->setMargin(0);
    m_scaleWidget->setColorBarEnabled(true);
    m_scaleWidget->setColorBarWidth(checkBoxHeight());
    verticalLayout->addWidget(m_scaleWidget);
}

PColorsViewWidget::~PColorsViewWidget() = default;

void PColorsViewWidget::setData(PData data)
{
    PColorRange range = data.colorRange();
    // Before the first recolouring the range is not a positive one, and no logarithm can be taken: the
    // legend then shows the range of a project without a coloured line.
    if (!(range.minimum() > 0 && range.minimum() < range.maximum() && std::isfinite(range.maximum())))
        range.setNothingMeasured(1, 1.0001f);
    const double minimum = range.minimum();
    const double maximum = range.maximum();
    m_scaleWidget->setColorMap(QwtInterval(minimum, maximum),
                               range.colorMap().release()); // It takes the map.
    m_scaleWidget->setTransformation(m_scaleEngine->transformation());
    // The place holder's numbers would read as a range that something measured: one label in the middle,
    // where the numbers would be, says that nothing was, without a tick, and the legend keeps its height.
    const bool numbered = range.hasValues();
    auto* scale = static_cast<LegendScaleDraw*>(m_scaleWidget->scaleDraw());
    scale->setNotice(numbered ? QString() : tr("No measured value to show"));
    if (numbered)
        m_scaleWidget->setScaleDiv(m_scaleEngine->divideScale(minimum, maximum, 5, 10, 0));
    else
        m_scaleWidget->setScaleDiv(QwtScaleDiv(minimum, maximum, {}, {}, {std::sqrt(minimum * maximum)}));
}
