#pragma once

#include "processing/data/PData.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QPixmap>
#include <QVector>

/// The lines of a project as the table view shows them: one row per shown line, one column per line
/// attribute (the column is the PHeaders id). The rows keep the order of the last sort, lx order until then;
/// a new state of the data changes which rows are shown and what they hold, never their order.
///
/// Display texts: three decimals, output voltage and power as integers, infinite values as "inf" and "-inf",
/// and nothing for a value that was not measured (the no-value mark or NaN). MA and EN also hold their flag
/// under flagRole. The CO cell of an enabled line is its colour, or a hollow ring where the shown value was
/// not measured, as in the projection view.
///
/// The model keeps its own compact copy of the values rather than the project's lines, so that the next
/// edit of the working copy changes it in place instead of copying every line.
class PLinesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int flagRole = Qt::UserRole;

    explicit PLinesTableModel(QObject* parent = nullptr);

    /// Shows the lines that are active, inside the scope and, with `markedOnly`, marked.
    void setLines(const PData::Lines& lines, bool markedOnly);

    /// Orders all lines by one attribute; equal values keep their present order, and NaN goes last.
    void sortBy(int id, Qt::SortOrder order);

    quint32 lineIdentifier(int row) const { return m_lines.at(m_shown.at(row)).lx; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    /// What a line shows that the processing window can change.
    struct Line
    {
        quint32 lx = 0;
        bool active = false;
        bool enabled = false;
        bool inside = false;
        bool marked = false;
        QColor color;
        QDateTime timeStamp;
    };

    void fill(const PData::Lines& lines);
    double value(int line, int id) const { return double(m_values.at(line * columnCount() + id)); }
    QString text(int line, int id) const;
    QPixmap noValueRing() const;

    QVector<Line> m_lines;   ///< In lx order.
    QVector<float> m_values; ///< Per line, the numeric attributes by id (floats and small integers).
    QVector<int> m_order;    ///< Every line, in the order of the last sort.
    QVector<int> m_shown;    ///< Those of m_order that are shown.
    mutable QPixmap m_ring;  ///< The CO decoration of a line whose shown value was not measured; made once.
};
