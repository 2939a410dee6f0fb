#pragma once

#include <QTableWidget>

/// The spacing-level grid of a template unit: small square cells, numbered headers, and many cells picked at
/// once by pressing and dragging. Releasing the button hands the picked cells to the owner.
class DTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    DTableWidget(int rows, int columns, QWidget* parent = nullptr);

signals:
    void s_selection();

protected:
    /// Only says that the picking is over; the owner works on the selection.
    void mouseReleaseEvent(QMouseEvent* event) override;
};
