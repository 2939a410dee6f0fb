/*
 * Presents project lines to a table view from two key lists: m_order holds all lines in sorted
 * order, m_shown the visible ones in the same order. setLines renews the data and filters m_order
 * into m_shown; sortBy rearranges m_order and derives m_shown from it again. Rows are looked up
 * through m_shown in m_lines, so every key in either list must exist in m_lines.
 */
#include "processing/ui/PLinesTableModel.h"

#include "core/Numeric.h"
#include "core/Paths.h"
#include "processing/data/PHeaders.h"

#include <QBrush>
#include <QLocale>

#include <cmath>

namespace {

const QString checkMark = QString(QChar(0x2714));
const QString blank = QStringLiteral(" ");

/// Halves round up; negative halves too (-2.5 becomes -2).
double roundToInteger(double value)
{
    return std::floor(value + 0.5);
}

QString numberText(double value)
{
    // NaN and the infinities are spelled out here, so that the table shows the same words whatever
    // the number formatter would print.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

bool isIntegerColumn(int id)
{
    // From 6 to 25 the ids form four groups of five, of which the first two are integers: 6, 7,
    // 11, 12, 16, 17, 21 and 22.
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
    // An unchanged number of lines is taken to mean unchanged keys, and the sorted order is kept.
    // The loop below dereferences each key without a check, so a data set of equal size with other
    // keys must not be passed to a filled model.
    if (m_order.size() != lines.size() || m_lines.isEmpty())
        m_order = lines.keys().toVector();
    m_lines = lines;
    m_shown.clear();
    for (quint32 lx : qAsConst(m_order)) {
        const PLine& line = *m_lines.constFind(lx);
        if (line.isActive() && line.isInside() && (!markedOnly || line.isMarked()))
            m_shown.append(lx);
    }
    endResetModel();
}

void PLinesTableModel::sortBy(int id, Qt::SortOrder order)
{
    const bool ascending = order == Qt::AscendingOrder;
    // A strict ordering, as stable_sort demands: equal values yield false both ways and keep their
    // places.
    auto before = [&](quint32 a, quint32 b) {
        const PLine& first = *m_lines.constFind(a);
        const PLine& second = *m_lines.constFind(b);
        if (id == PHeaders::LineIdentifier)
            return ascending ? a < b : a > b;
        if (id == PHeaders::Timestamp)
            return ascending ? first.timeStamp() < second.timeStamp()
                             : first.timeStamp() > second.timeStamp();
        const double x = PHeaders::value(first, id);
        const double y = PHeaders::value(second, id);
        // Placed before the direction is looked at, so NaN ends up last in descending order too. A
        // number goes before NaN; two NaN count as equal.
        if (std::isnan(x) || std::isnan(y))
            return !std::isnan(x) && std::isnan(y);
        return ascending ? x < y : x > y;
    };
    beginResetModel();
    std::stable_sort(m_order.begin(), m_order.end(), before);
    QVector<quint32> shown;
    // Sorting must not change which lines are visible. The old selection is remembered as a set
    // and picked out of the new order.
    const QSet<quint32> wasShown(m_shown.begin(), m_shown.end());
    for (quint32 lx : qAsConst(m_order)) {
        if (wasShown.contains(lx))
            shown.append(lx);
    }
    m_shown = shown;
    endResetModel();
}

const PLine& PLinesTableModel::line(int row) const
{
    // The row must be a valid one; there is no range check here, unlike in data().
    return *m_lines.constFind(m_shown.at(row));
}

int PLinesTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets zero; the column count does the same.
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
    const quint32 lx = m_shown.at(index.row());
    const PLine& line = *m_lines.constFind(lx);
    const int id = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(lx, line, id);
    case flagRole:
        if (id == PHeaders::Marked)
            return line.isMarked();
        if (id == PHeaders::Enabled)
            return line.isEnabled();
        return {};
    case Qt::BackgroundRole:
        // A disabled line gets a transparent cell in place of its colour.
        if (id == PHeaders::Color)
            return QBrush(line.isEnabled() ? line.color() : QColor(Qt::transparent));
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString PLinesTableModel::text(quint32 lx, const PLine& line, int id) const
{
    switch (id) {
    case PHeaders::LineIdentifier:
        return QString::number(lx);
    case PHeaders::Marked:
        return line.isMarked() ? checkMark : blank;
    case PHeaders::Color:
        return {};
    case PHeaders::Enabled:
        return line.isEnabled() ? checkMark : blank;
    case PHeaders::Timestamp:
        return line.timeStamp().toString(dateTimeFormat(true));
    default:
        break;
    }
    const double value = PHeaders::value(line, id);
    // Must precede the integer branches, since converting NaN or infinity to qint64 is undefined.
    if (!std::isfinite(value))
        return numberText(value);
    // These two ids also satisfy isIntegerColumn, so they are taken first: 2.7 is rounded to 3
    // here, where the branch below would cut it to 2.
    if (id == 31 || id == 32)
        return numberText(roundToInteger(value));
    if (isIntegerColumn(id))
        return QString::number(qint64(value));
    return numberText(roundToThousandths(float(value)));
}

QVariant PLinesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Captions exist for columns only; row headers come from the base class, which numbers them
    // from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return PHeaders::captions().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
