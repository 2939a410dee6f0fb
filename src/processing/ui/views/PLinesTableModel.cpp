/*
 * Copies the lines into its own arrays and serves every cell from them. m_lines and m_values
 * follow the order of the container; m_order lists the indices of all lines as sorted, and m_shown
 * those that pass the filter, in the same order. A table row is a position in m_shown, which leads
 * to the line's index. setLines() refreshes the changing attributes and filters again, while
 * sortBy() rearranges both index lists and leaves the stored lines where they are.
 */
#include "processing/ui/views/PLinesTableModel.h"

#include "core/NoValue.h"
#include "core/Numeric.h"
#include "core/Paths.h"
#include "processing/data/PHeaders.h"
#include "processing/ui/views/PPointsPlotItem.h"
#include "widgets/Measures.h"

#include <QBrush>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

const QString checkMark = QString(QChar(0x2714));
const QString blank = QStringLiteral(" ");
constexpr int resistivityId = 36;

/// Halves round up; negative halves too (-2.5 becomes -2).
double roundToInteger(double value)
{
    return std::floor(value + 0.5);
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // The shortest digits that read back as the same double, so 0.1 shows as 0.1; the C locale
    // keeps the decimal point whatever the system's language.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

bool isIntegerColumn(int id)
{
    // From 6 to 25 the columns run in four blocks of five, and the first two of each block are
    // whole numbers: 6, 7, 11, 12, 16, 17, 21 and 22. Column 13 gives (13 - 6) % 5 = 2 and is not
    // one.
    return id == 5 || id == 31 || id == 32 || (id >= 6 && id <= 25 && (id - 6) % 5 < 2);
}

} // namespace

PLinesTableModel::PLinesTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void PLinesTableModel::setLines(const PData::Lines& lines, bool markedOnly)
{
    beginResetModel();
    // Lines are matched by position, so a call with an unchanged count must bring the same lines
    // in the same order. A different count rebuilds everything and drops the sort.
    if (m_lines.size() != lines.size())
        fill(lines);
    int i = 0;
    for (auto line = lines.begin(); line != lines.end(); ++line, ++i) {
        Line& shown = m_lines[i];
        shown.active = line->isActive();
        shown.enabled = line->isEnabled();
        shown.inside = line->isInside();
        shown.marked = line->isMarked();
        shown.color = line->color();
        // Absolute changes the sign; the other values stay as they were when the window opened.
        m_values[i * columnCount() + resistivityId] = line->resistivity();
    }
    m_shown.clear();
    // Going through m_order keeps the current sort across a refresh. A disabled line stays listed;
    // that flag only changes its cells.
    for (int index : qAsConst(m_order)) {
        const Line& line = m_lines.at(index);
        if (line.active && line.inside && (!markedOnly || line.marked))
            m_shown.append(index);
    }
    endResetModel();
}

void PLinesTableModel::fill(const PData::Lines& lines)
{
    m_lines.clear();
    m_lines.reserve(lines.size());
    m_values.clear();
    m_values.reserve(lines.size() * columnCount());
    m_order.clear();
    int i = 0;
    for (auto line = lines.begin(); line != lines.end(); ++line, ++i) {
        Line shown;
        shown.lx = line.key();
        shown.timeStamp = line->timeStamp();
        m_lines.append(shown);
        // The attributes before the receiver channel are not numbers of the line; their places stay 0.
        m_values.insert(m_values.end(), PHeaders::ReceiverChannel, 0.0F);
        // Appending straight after the padding puts the value of column id at place id of the
        // line's block, which is what the index arithmetic counts on.
        for (int id = PHeaders::ReceiverChannel; id < PHeaders::Count; ++id)
            m_values.append(float(PHeaders::value(*line, id)));
        m_order.append(i);
    }
}

void PLinesTableModel::sortBy(int id, Qt::SortOrder order)
{
    const bool ascending = order == Qt::AscendingOrder;
    auto before = [&](int a, int b) {
        // The index stands in for the identifier, since fill() numbered the lines as it met them.
        if (id == PHeaders::LineIdentifier)
            return ascending ? a < b : a > b;
        if (id == PHeaders::Timestamp) {
            const QDateTime& x = m_lines.at(a).timeStamp;
            const QDateTime& y = m_lines.at(b).timeStamp;
            return ascending ? x < y : x > y;
        }
        const double x = value(a, id);
        const double y = value(b, id);
        // NaN goes last in both directions, and two NaN count as equal. Compared plainly, NaN
        // would seem equal to every number, which breaks the consistent ordering that the sort
        // requires.
        if (std::isnan(x) || std::isnan(y))
            return !std::isnan(x) && std::isnan(y);
        return ascending ? x < y : x > y;
    };
    beginResetModel();
    // Stable, so lines with equal values keep their earlier order: sorting by one column and then
    // by another leaves the first as the tie-breaker.
    std::stable_sort(m_order.begin(), m_order.end(), before);
    // The filter is not applied again, as its markedOnly setting is not stored; the lines shown so
    // far are flagged and picked out in the new order. With 0 and 1 shown, the order 2, 1, 0 gives
    // 1, 0.
    QVector<bool> wasShown(m_lines.size(), false);
    for (int index : qAsConst(m_shown))
        wasShown[index] = true;
    m_shown.clear();
    for (int index : qAsConst(m_order)) {
        if (wasShown.at(index))
            m_shown.append(index);
    }
    endResetModel();
}

int PLinesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

int PLinesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PHeaders::Count;
}

QVariant PLinesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const int line = m_shown.at(index.row());
    const Line& shown = m_lines.at(line);
    const int id = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(line, id);
    case flagRole:
        if (id == PHeaders::Marked)
            return shown.marked;
        if (id == PHeaders::Enabled)
            return shown.enabled;
        return {};
    case Qt::BackgroundRole:
        if (id != PHeaders::Color)
            return {};
        // The colour cell has three states: transparent for a disabled line, filled for an enabled
        // one with a valid colour, and for an enabled one without, no fill but the ring from the
        // decoration role.
        if (!shown.enabled)
            return QBrush(Qt::transparent);
        return shown.color.isValid() ? QBrush(shown.color) : QVariant();
    case Qt::DecorationRole:
        if (id == PHeaders::Color && shown.enabled && !shown.color.isValid())
            return noValueRing();
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QPixmap PLinesTableModel::noValueRing() const
{
    // Drawn at the first request and then shared by all cells; the size is half a check box, but
    // at least 5.
    if (m_ring.isNull()) {
        const int size = std::max(5, checkBoxHeight() / 2);
        m_ring = dotPixmap(Qt::transparent, QPen(Qt::black, 1), size, qApp->devicePixelRatio());
    }
    return m_ring;
}

QString PLinesTableModel::text(int line, int id) const
{
    const Line& shown = m_lines.at(line);
    switch (id) {
    case PHeaders::LineIdentifier:
        return QString::number(shown.lx);
    case PHeaders::Marked:
        return shown.marked ? checkMark : blank;
    case PHeaders::Color:
        return {};
    case PHeaders::Enabled:
        return shown.enabled ? checkMark : blank;
    case PHeaders::Timestamp:
        return shown.timeStamp.toString(dateTimeFormat(true));
    default:
        break;
    }
    const double number = value(line, id);
    // What was not measured (no pause samples, no position) shows as an empty cell, as on the session
    // screens; the value itself stays, so that sorts and filters see the value the line holds.
    if (isNoValue(float(number)))
        return {};
    if (!std::isfinite(number))
        return numberText(number);
    // These two also count as integer columns, but the cast below cuts towards zero: 2.7 shows as
    // 3 here and as 2 in column 5.
    if (id == 31 || id == 32)
        return numberText(roundToInteger(number));
    if (isIntegerColumn(id))
        return QString::number(qint64(number));
    return numberText(roundToThousandths(float(number)));
}

QVariant PLinesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return PHeaders::captions().value(section);
    // Row headers come from the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}
