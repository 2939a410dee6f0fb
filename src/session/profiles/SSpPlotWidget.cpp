/*
 * Collects the measured potentials into one series per electrode pair and draws the series of the
 * pair picked in the combo box. Both entry points first fill the box, then append points, then
 * call on_mnChanged() to redraw; setSpData() also drops the old series. m_indexesMns leads from
 * the box's row to the pair, and m_mnsPoints from the pair to its points, so both must stay in
 * step with the box.
 */
#include "session/profiles/SSpPlotWidget.h"

#include "core/NoValue.h"
#include "session/data/sp/SSpData.h"
#include "widgets/PlotStyle.h"

#include <QSet>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

SSpPlotWidget::SSpPlotWidget(QWidget* parent)
    : QWidget(parent)
    , m_plot(new QwtPlot)
    , m_curve(new QwtPlotCurve)
{
    setupUi(this);
    setUpPlot(m_plot, true, false, QString("%1").arg(tr("Sample")),
              QString("%1 [%2]").arg(tr("Self potential"), tr("mV")), false, false);
    verticalLayout->addWidget(m_plot);
    styleCurve(m_curve, Qt::blue, true, true);
    m_curve->attach(m_plot); // The plot owns it from here.
}

SSpPlotWidget::~SSpPlotWidget() = default;

void SSpPlotWidget::setSpData(const SSpData& data)
{
    const QList<SSpDataUnit>& units = data.outputSpData();
    if (units.isEmpty())
        return;
    fillComboBox(units);
    // appendPoints() only adds, so without clearing first, data given a second time would be drawn
    // twice.
    m_mnsPoints.clear();
    appendPoints(units);
    on_mnChanged();
}

void SSpPlotWidget::addSpDataUnits(const QList<SSpDataUnit>& units)
{
    if (units.isEmpty())
        return;
    fillComboBox(units);
    appendPoints(units);
    on_mnChanged();
}

void SSpPlotWidget::fillComboBox(const QList<SSpDataUnit>& units)
{
    // A filled box is left alone, which keeps the operator's choice when later passes arrive.
    if (m_mnsComboBox->count() > 0)
        return;
    QSet<ElectrodePair> distinct;
    bool withHub = false;
    for (const SSpDataUnit& unit : units) {
        for (const auto& maskedPair : unit.inputSpDataUnit().cgmnx()) {
            const ElectrodePair& pair = maskedPair.second;
            distinct.insert(pair);
            // One electrode on a hub other than 0 sets the flag for the labels of all pairs, so
            // they share one form.
            withHub = withHub || pair.first.hub() != 0 || pair.second.hub() != 0;
        }
    }
    QList<ElectrodePair> pairs = distinct.values();
    std::sort(pairs.begin(), pairs.end());
    for (const ElectrodePair& pair : qAsConst(pairs)) {
        // The count before addItem() is the row that the new item gets: 0 for the first pair.
        m_indexesMns.insert(m_mnsComboBox->count(), pair);
        m_mnsComboBox->addItem(
            QString("%1 - %2").arg(pair.first.toString(withHub), pair.second.toString(withHub)));
    }
    // Connected only after filling, because the first addItem() already changes the current text;
    // the callers redraw once the points are in.
    connect(m_mnsComboBox, &QComboBox::currentTextChanged, this, &SSpPlotWidget::on_mnChanged,
            Qt::UniqueConnection);
}

void SSpPlotWidget::appendPoints(const QList<SSpDataUnit>& units)
{
    for (const SSpDataUnit& unit : units) {
        const auto& results = unit.outputSpDataUnit().channelsOutputSpDataSubUnits();
        const ChannelsMaskedPairs& channels = unit.inputSpDataUnit().cgmnx();
        for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
            // A channel that the reply lacked has no value to draw: 0 mV would be a reading.
            const auto result = results.find(it.key());
            if (result == results.end() || isNoValue(result->averageInputVoltage()))
                continue;
            QVector<QPointF>& series = m_mnsPoints[it.value().second];
            // A skipped reading uses up no x: value, gap, value gives x = 1 and 2.
            series.append(QPointF(series.size() + 1, double(result->averageInputVoltage())));
        }
    }
}

void SSpPlotWidget::on_mnChanged()
{
    const auto pair = m_indexesMns.find(m_mnsComboBox->currentIndex());
    // value() yields an empty series for a pair without points and, unlike operator[], adds no
    // entry to the map.
    m_curve->setSamples(pair == m_indexesMns.end() ? QVector<QPointF>() : m_mnsPoints.value(*pair));
}
