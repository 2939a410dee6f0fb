/*
 * Collects eight quantities from measurement results and shows the minimum, median and maximum of
 * each. Results enter through append, which feeds one RunningStatistics per quantity, and
 * updateTable then rewrites the whole table from them. The position of a quantity ties everything
 * together: its caption, its entry in decimals, its index in m_statistics and its table row must
 * keep the same order. The median comes from two heaps that meet at the middle of the sorted
 * values.
 */
#include "session/common/status/SStatisticsWidget.h"

#include "core/Brushes.h"
#include "core/NoValue.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Measures.h"

#include <cfloat>
#include <cmath>

namespace {

// Decimal places by quantity: a current of 12.3456 is shown as 12.346, a voltage of 12.3456 as 12.
const int decimals[] = {3, 0, 0, 0, 3, 3, 3, 3};

// NaN fails the comparison and comes back unchanged, so add still leaves it out.
float absolute(float value)
{
    return value < 0 ? -value : value;
}

} // namespace

void RunningStatistics::add(float value)
{
    if (isNoValue(value))
        return;
    // The first value must set both limits; compared with their initial 0, a series of positive
    // values would keep a minimum of 0.
    if (isEmpty()) {
        m_minimum = m_maximum = value;
    } else {
        m_minimum = std::min(m_minimum, value);
        m_maximum = std::max(m_maximum, value);
    }
    // The top of m_lower is its largest value and the top of m_upper its smallest. Adding 5, 1, 3:
    // 5 goes low; 1 goes low and pushes 5 up; 3 goes up, which makes the upper half larger, so 3
    // moves down. That leaves 1 and 3 below, 5 above, and a median of 3.
    if (m_lower.empty() || value <= m_lower.top())
        m_lower.push(value);
    else
        m_upper.push(value);
    // The lower half holds as many values as the upper one, or one more.
    if (m_lower.size() > m_upper.size() + 1) {
        m_upper.push(m_lower.top());
        m_lower.pop();
    } else if (m_upper.size() > m_lower.size()) {
        m_lower.push(m_upper.top());
        m_upper.pop();
    }
}

// Needs at least one value, because top() of an empty queue is undefined; updateTable checks
// isEmpty first. With 1, 3, 5 and 8 the tops are 3 and 5, and the median is 4.
float RunningStatistics::median() const
{
    if (m_lower.size() > m_upper.size())
        return m_lower.top();
    return (m_upper.top() + m_lower.top()) * 0.5F;
}

SStatisticsWidget::SStatisticsWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    const QStringList captions = {
        tr("Output current") + QString(" [%1]").arg(tr("mA")),
        tr("Output voltage") + QString(" [%1]").arg(tr("V")),
        tr("Output power") + QString(" [%1]").arg(tr("W")),
        tr("Output resistance") + QString(" [%1]").arg(tr("Ohm")),
        tr("Absolute input voltage") + QString(" [%1]").arg(tr("mV")),
        tr("Absolute resistivity") + QString(" [%1*%2]").arg(tr("Ohm"), tr("m")),
        tr("Absolute chargeability") + QString(" [%1/%2]").arg(tr("mV"), tr("V")),
        tr("Coefficient of variation") + " [%]",
    };
    const QColor& green = greenBrush.color();
    m_captionTable = new DataTableWidget({tr("Value")}, green, quantities, true, 0);
    m_captionTable->setValues(captions);
    // The caption with the most characters sets the minimum width of the caption column.
    QString longest;
    for (const QString& caption : captions) {
        if (caption.size() > longest.size())
            longest = caption;
    }
    m_captionTable->setMinimumWidth(textWidth(longest));
    m_statisticsTable =
        new DataTableWidget({tr("Minimum"), tr("Median"), tr("Maximum")}, green, quantities, true, 0);
    m_horizontalLayout->addWidget(m_captionTable);
    m_horizontalLayout->addWidget(m_statisticsTable);
}

// The table is rewritten once, after the last result. Passing the same results again counts them
// twice.
void SStatisticsWidget::setEriResults(const QList<SEriResult>& eriResults)
{
    for (const SEriResult& eriResult : eriResults)
        append(eriResult);
    updateTable();
}

void SStatisticsWidget::addEriResult(const SEriResult& eriResult)
{
    append(eriResult);
    updateTable();
}

void SStatisticsWidget::append(const SEriResult& eriResult)
{
    // With the current in mA and the voltage in V, 200 mA and 400 V give 400 * 200 / 1000 = 80 W
    // and 400 / 200 * 1000 = 2000 Ohm.
    const float current = eriResult.outputCurrent();
    const float voltage = eriResult.outputVoltage();
    m_statistics[0].add(current);
    m_statistics[1].add(voltage);
    // Power and resistance exist only where both of their factors do; a current of 0 gives no resistance.
    m_statistics[2].add(workedOut(voltage * current / 1000, {current, voltage}));
    m_statistics[3].add(workedOut(voltage / current * 1000, {current, voltage}));
    for (float value : eriResult.inputVoltages())
        m_statistics[4].add(absolute(value));
    for (float value : eriResult.resistivities())
        m_statistics[5].add(absolute(value));
    for (float value : eriResult.chargeabilities())
        m_statistics[6].add(absolute(value));
    // Unlike the three quantities before it, this one is added with its sign.
    for (float value : eriResult.coefficientsOfVariation())
        m_statistics[7].add(value);
}

void SStatisticsWidget::updateTable()
{
    QStringList texts;
    for (int i = 0; i < quantities; ++i) {
        const RunningStatistics& statistics = m_statistics[i];
        if (statistics.isEmpty()) {
            // The list is flat, three texts per quantity, so an empty quantity still needs its
            // three places; without them the later quantities would move up a row.
            texts << "-"
                  << "-"
                  << "-";
            continue;
        }
        for (float value : {statistics.minimum(), statistics.median(), statistics.maximum()})
            texts << QString::number(double(value), 'f', decimals[i]);
    }
    m_statisticsTable->setValues(texts);
}
