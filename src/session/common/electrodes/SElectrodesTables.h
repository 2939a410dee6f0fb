#pragma once

#include "session/data/SEriDataInfo.h"
#include "ui_SElectrodesPositionsWidget.h"
#include "ui_SElectrodesTestInfoWidget.h"

#include <QWidget>

/// The electrode positions of a session as a table, and Save, which writes them as a text file.
class SElectrodesPositionsWidget : public QWidget, private Ui::SElectrodesPositionsWidget
{
    Q_OBJECT

public:
    explicit SElectrodesPositionsWidget(const HubsElectrodes<QVector3D>& positions, QWidget* parent = nullptr);

    /// The text file: a header line, then hub, electrode, x, y and z of each electrode.
    static void write(QTextStream& stream, const HubsElectrodes<QVector3D>& positions);

private:
    void on_savePushButtonClicked();

    HubsElectrodes<QVector3D> m_hubsElectrodesPositions;
};

/// The grounding resistances of the last electrode test before the session, with a bar for each, and Save.
class SElectrodesTestInfoWidget : public QWidget, private Ui::SElectrodesTestInfoWidget
{
    Q_OBJECT

public:
    explicit SElectrodesTestInfoWidget(const HubsElectrodesResistances& resistances, QWidget* parent = nullptr);

    /// The text file: a header line, then hub, electrode and resistance in kOhm of each electrode.
    static void write(QTextStream& stream, const HubsElectrodesResistances& resistances);

    /// In ohms: the cell text, infinity from 100 kOhm on.
    static QString resistanceText(float resistance);

private:
    void on_savePushButtonClicked();

    HubsElectrodesResistances m_hubsElectrodesResistances;
};
