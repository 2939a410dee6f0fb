#pragma once

#include "processing/data/PArrangement.h"
#include "ui_PArrangementDialog.h"

#include <QDialog>
#include <QVector>

class DataTableWidget;

/// Edits the electrode positions of one arrangement: a table of hub, electrode, X, Y and Z, with Move, Swap
/// X and Y, Turn, Copy, Paste and Reset. OK takes only numbers, and no two electrodes at one place.
///
/// The table shows two decimals, but a cell whose text the operator has not changed keeps the exact value
/// behind it, through Move, Swap and Turn too, so that opening and accepting changes nothing.
class PArrangementDialog : public QDialog, private Ui::PArrangementDialog
{
    Q_OBJECT

public:
    using Positions = PArrangement::Positions;

    PArrangementDialog(const Positions& hubsElectrodesPositions, QWidget* parent = nullptr);

    /// The table read back; depths are never negative.
    Positions hubsElectrodesPositions() const;

    void accept() override;

private:
    struct Electrode
    {
        quint8 hub;
        quint8 electrode;
        QVector3D position;
    };

    void showPositions(const Positions& positions);
    QVector<Electrode> readTable() const;
    static Positions toPositions(const QVector<Electrode>& electrodes);
    bool checkTable();

    void move();
    void swapXY();
    void turn();
    void copy();
    void paste();
    void reset();

    Positions m_hubsElectrodesPositions;
    DataTableWidget* m_dataTableWidget;
    /// The texts written by the last showPositions, and the exact values behind them.
    QStringList m_shownTexts;
    QVector<Electrode> m_shownElectrodes;
};
