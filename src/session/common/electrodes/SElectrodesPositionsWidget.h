#pragma once

#include "session/data/SEriDataInfo.h"
#include "ui_SElectrodesPositionsWidget.h"

#include <QWidget>

class QTextStream;

/// The electrode positions of a session as a table, and Save, which writes them as a text file.
class SElectrodesPositionsWidget : public QWidget, private Ui::SElectrodesPositionsWidget
{
    Q_OBJECT

public:
    explicit SElectrodesPositionsWidget(const HubsElectrodes<QVector3D>& positions,
                                        QWidget* parent = nullptr);

    /// The text file: a header line, then hub, electrode, x, y and z of each electrode.
    static void write(QTextStream& stream, const HubsElectrodes<QVector3D>& positions);

private:
    void on_savePushButtonClicked();

    HubsElectrodes<QVector3D> m_hubsElectrodesPositions;
};
