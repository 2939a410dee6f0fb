#pragma once

#include "compiler/MeasuringOrder.h"

/// The measuring order computed pass by pass, as the operator's manual explains it: every pass scores every
/// step left. Slow, and kept as the reference for the fast one.
QVector<int> measuringOrderLiteral(const QVector<StepElectrodes>& steps);

/// A schedule's worth of steps: dipole-dipole and Wenner-like quadripoles on `electrodes` electrodes,
/// packed `channels` at a time.
QVector<StepElectrodes> syntheticSteps(int count, int electrodes, int channels);
