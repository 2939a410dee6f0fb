#pragma once

#include "core/Electrode.h"

#include <QVector>

/// The electrodes of one measuring step, as far as its place in the measuring order is concerned.
struct StepElectrodes
{
    Electrode a;
    Electrode b;
    QVector<Electrode> potentials; ///< M and N of every channel.
};

/// The order in which to measure the steps, as indices into `steps`. A potential electrode that has just
/// carried current polarises and reads wrong for a while, so the next step is one whose potential electrodes
/// have rested longest since they were last A or B; among those, the one whose current electrodes the steps
/// still to come need least as potential electrodes. Ties keep the order of `steps`.
///
/// Each step chosen touches only the steps that measure on its current electrodes, and the steps that rest
/// longest.
QVector<int> measuringOrder(const QVector<StepElectrodes>& steps);

class SEriDataUnit;

/// Puts ERI measuring steps into measuring order.
void orderEriDataUnits(QList<SEriDataUnit>& units);
