#include "session/profiles/SCrpPlotWidget.h"

#include "core/ColorSchemes.h"
#include "session/data/crp/SCrpConfiguration.h"
#include "session/data/eri/SEriDataUnit.h"
#include "session/profiles/SCrpRasterColumn.h"
#include "session/profiles/STargets.h"
#include "widgets/Measures.h"
#include "widgets/PlotStyle.h"

#include <QEvent>
#include <qwt_color_map.h>
#include <qwt_plot.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <cfloat>

namespace {

constexpr int majorSteps = 10; ///< At most, when the colour bar has room for their numbers.
constexpr int minorSteps = 5;
/// The range without any number to show.
constexpr float defaultMinimum = 0;
constexpr float defaultMaximum = 100;
/// Room for the numbers at the two ends of the colour bar.
constexpr int colorBarMinimumCharacters = 20;

/// A colour bar that takes what the other controls leave of its row, whatever room all its numbers would
/// ask for: they are long in some languages ("-1 000,5"), and asked for they would push the row past a
/// small screen. The scale is then fitted to the width it gets.
class ColorBar : public QwtScaleWidget
{
public:
    QSize sizeHint() const override { return {minimumWidth(), QwtScaleWidget::minimumSizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

SCrpPlotWidget::SCrpPlotWidget(const SCrpConfiguration& configuration, QWidget* parent)
    : QWidget(parent)
    , m_depthGrid(configuration)
{
    setupUi(this);

    m_plot = new QwtPlot;
    setUpPlot(m_plot, true, false, tr("Distance") + QString(" [%1]").arg(tr("m")),
              tr("Pseudo-depth") + QString(" [%1]").arg(tr("m")), false, true);
    m_plot->setAutoReplot(false); // Redrawn once per batch of results.
    m_verticalLayout->addWidget(m_plot);

    m_scaleEngine = std::make_unique<QwtLinearScaleEngine>(10);

    for (const ColorScheme& scheme : colorSchemes())
        m_colorsComboBox->addItem(scheme.first);

    m_colorBar = new ColorBar;
    m_colorBar->setScaleDraw(new PlainScaleDraw); // The bar takes it.
    m_colorBar->setAlignment(QwtScaleDraw::BottomScale);
    m_colorBar->setMargin(0);
    m_colorBar->setColorBarEnabled(true);
    m_colorBar->setColorBarWidth(checkBoxHeight());
    m_colorBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_colorBar->setMinimumWidth(textWidth(QString(colorBarMinimumCharacters, ' ')));
    m_colorBar->installEventFilter(this);
    updateColorBar();
    m_horizontalLayout->addWidget(m_colorBar);

    m_showComboBox->addItem(QString("%1 [%2*%3]").arg(tr("Resistivity"), tr("Ohm"), tr("m")),
                            STargets::resistivity);
    m_showComboBox->addItem(QString("%1 [%2/%3]").arg(tr("Chargeability"), tr("mV"), tr("V")),
                            STargets::chargeability);
    // The quantity's name is what the colours mean: the colour bar gives way before it is cut. The style
    // draws the text a little narrower than the width it asks for, hence the two blanks more.
    m_showComboBox->ensurePolished();
    m_showComboBox->setMinimumWidth(m_showComboBox->sizeHint().width() +
                                    2 * m_showComboBox->fontMetrics().horizontalAdvance(' '));

    for (const int metres : {50, 100, 200, 300, 400, 500})
        m_distanceComboBox->addItem(QString("%1").arg(metres));
    m_maximumLength = m_distanceComboBox->itemText(m_distanceComboBox->count() - 1).toFloat();

    connect(m_colorsComboBox, &QComboBox::currentTextChanged, this, [this] { on_colorsChanged(); });
    connect(m_showComboBox, &QComboBox::currentTextChanged, this, [this] { on_showChanged(); });
    connect(m_distanceComboBox, &QComboBox::currentTextChanged, this, [this] { updatePlot(); });
}

SCrpPlotWidget::~SCrpPlotWidget()
{
    qDeleteAll(m_columns);
}

void SCrpPlotWidget::addEriDataUnit(const SEriDataUnit& unit)
{
    auto* column =
        new SCrpRasterColumn(m_plot, unit, m_depthGrid, m_columns.isEmpty() ? nullptr : m_columns.last());
    column->setColorMap(colorMap());
    column->setTarget(m_showComboBox->currentData().toInt());
    m_columns.append(column);
}

void SCrpPlotWidget::updatePlot()
{
    if (m_columns.size() < 2)
        return;
    const float last = m_columns.last()->location();
    while (last - m_columns.first()->location() > m_maximumLength)
        delete m_columns.takeFirst();

    const float window = m_distanceComboBox->currentText().toFloat();
    float first = FLT_MAX;
    for (SCrpRasterColumn* column : qAsConst(m_columns)) {
        const bool visible = window >= last - column->location();
        column->setVisible(visible);
        if (visible)
            first = std::min(first, column->location());
    }

    updateRange();
    updateColorBar();
    for (SCrpRasterColumn* column : qAsConst(m_columns))
        column->setColorInterval(m_minimum, m_maximum);
    m_plot->setAxisScale(QwtPlot::xBottom, double(first), double(last));
    m_plot->replot();
}

QwtLinearColorMap* SCrpPlotWidget::colorMap() const
{
    const QVector<QColor>& colors = colorSchemes().value(m_colorsComboBox->currentIndex()).second;
    if (colors.isEmpty())
        return new QwtLinearColorMap;
    auto* map = new QwtLinearColorMap(colors.first(), colors.last(), QwtColorMap::RGB);
    const int count = colors.size();
    for (int k = 1; k < count - 1; ++k)
        map->addColorStop(double(k) / double(count - 1), colors[k]);
    return map;
}

void SCrpPlotWidget::updateRange()
{
    double minimum = DBL_MAX;
    double maximum = -DBL_MAX;
    for (const SCrpRasterColumn* column : qAsConst(m_columns)) {
        if (!column->isVisible())
            continue;
        if (const auto range = column->range()) {
            minimum = std::min(minimum, range->first);
            maximum = std::max(maximum, range->second);
        }
    }
    // One unreadable value must not blank the plot, nor equal values give the colours no room.
    if (minimum > maximum) {
        m_minimum = defaultMinimum;
        m_maximum = defaultMaximum;
    } else if (float(minimum) == float(maximum)) {
        m_minimum = float(minimum) - 1;
        m_maximum = float(maximum) + 1;
    } else {
        m_minimum = float(minimum);
        m_maximum = float(maximum);
    }
}

bool SCrpPlotWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_colorBar && event->type() == QEvent::Resize)
        fitColorBarScale();
    return QWidget::eventFilter(watched, event);
}

void SCrpPlotWidget::updateColorBar()
{
    m_colorBar->setColorMap(QwtInterval(double(m_minimum), double(m_maximum)), colorMap());
    fitColorBarScale();
}

void SCrpPlotWidget::fitColorBarScale()
{
    // Fewer numbers rather than numbers cut or written over each other.
    for (int steps = majorSteps;; --steps) {
        m_colorBar->setScaleDiv(
            m_scaleEngine->divideScale(double(m_minimum), double(m_maximum), steps, minorSteps, 0));
        if (steps == 1 || m_colorBar->QwtScaleWidget::minimumSizeHint().width() <= m_colorBar->width())
            return;
    }
}

void SCrpPlotWidget::on_colorsChanged()
{
    m_colorBar->setColorMap(QwtInterval(double(m_minimum), double(m_maximum)), colorMap());
    for (SCrpRasterColumn* column : qAsConst(m_columns))
        column->setColorMap(colorMap());
    m_plot->replot();
}

void SCrpPlotWidget::on_showChanged()
{
    const int target = m_showComboBox->currentData().toInt();
    for (SCrpRasterColumn* column : qAsConst(m_columns))
        column->setTarget(target);
    updateRange();
    updateColorBar();
    for (SCrpRasterColumn* column : qAsConst(m_columns))
        column->setColorInterval(m_minimum, m_maximum);
    m_plot->replot();
}
