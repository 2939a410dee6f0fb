#pragma once

#include "processing/data/PData.h"

#include <QAbstractTableModel>
#include <QVector>

/// The lines of a project as the table view shows them: one row per shown line, one column per line
/// attribute (the column is the PHeaders id). The rows keep the order of the last sort, lx order until then;
/// a new state of the data changes which rows are shown and what they hold, never their order.
///
/// Display texts: three decimals, output voltage and power as integers, and infinite or NaN values as "inf",
/// "-inf" and "nan". MA and EN also hold their flag under flagRole.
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

    quint32 lineIdentifier(int row) const { return m_shown.at(row); }
    const PLine& line(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(quint32 lx, const PLine& line, int id) const;

    PData::Lines m_lines;
    QVector<quint32> m_order; ///< Every line, in the order of the last sort.
    QVector<quint32> m_shown; ///< Those of m_order that are shown.
};
