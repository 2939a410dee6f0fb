#pragma once

#include "session/data/SEriDataInfo.h"
#include "ui_SElectrodesWidget.h"

#include <QWidget>

/// The Electrodes page: the positions of the session's electrodes and the last electrode test before it, as
/// they were when the page was built.
class SElectrodesWidget : public QWidget, private Ui::SElectrodesWidget
{
    Q_OBJECT

public:
    SElectrodesWidget(const HubsElectrodes<QVector3D>& hubsElectrodesPositions,
                      const HubsElectrodesResistances& hubsElectrodesResistances, QWidget* parent = nullptr);
};
