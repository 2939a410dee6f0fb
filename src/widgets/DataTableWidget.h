#pragma once

#include "ui_DataTableWidget.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QLineEdit;

/// A light table: coloured captions over rows of line edits, which stay hidden until they get a value. The
/// first two columns are always read-only; grid columns before `firstColumn` are left to the caller.
class DataTableWidget : public QWidget, private Ui::DataTableWidget
{
    Q_OBJECT

public:
    DataTableWidget(const QStringList& captions, const QColor& captionColor, quint16 rows, bool readOnly,
                    quint8 firstColumn, QWidget* parent = nullptr);

    const QStringList& captions() const { return m_captions; }
    quint16 rowCount() const { return m_rowCount; }
    quint16 columnCount() const { return quint16(m_captions.size()); }

    /// Row 0 holds the captions.
    QGridLayout* grid() const { return gridLayout; }

    /// Fills and shows the cells row by row and hides those left over. Surplus texts are ignored.
    void setValues(const QStringList& texts);

    /// The texts of all cells, shown or hidden.
    QStringList values() const;

    /// Marks each cell that holds no finite number; true when there is none.
    bool validateValues();

private:
    QStringList m_captions;
    quint16 m_rowCount;
    QVector<QLineEdit*> m_lineEdits;
};
