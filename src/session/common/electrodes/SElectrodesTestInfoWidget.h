#pragma once

#include "session/data/SEriDataInfo.h"
#include "ui_SElectrodesTestInfoWidget.h"

#include <QWidget>

class QTextStream;

/// The grounding resistances of the last electrode test before the session, with a bar for each, and Save.
class SElectrodesTestInfoWidget : public QWidget, private Ui::SElectrodesTestInfoWidget
{
    Q_OBJECT

public:
    explicit SElectrodesTestInfoWidget(const HubsElectrodesResistances& resistances,
                                       QWidget* parent = nullptr);

    /// The text file: a header line, then hub, electrode and resistance in kOhm of each electrode.
    static void write(QTextStream& stream, const HubsElectrodesResistances& resistances);

    /// In ohms: the cell text, infinity from 100 kOhm on.
    static QString resistanceText(float resistance);

private:
    void on_savePushButtonClicked();

    HubsElectrodesResistances m_hubsElectrodesResistances;
};
