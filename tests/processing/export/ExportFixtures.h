#pragma once

#include "processing/data/PArrangement.h"
#include "processing/data/PLine.h"
#include "processing/data/PSignal.h"

#include <QMap>
#include <QVector3D>
#include <QVector>

/// What one line of a small project measured. Units as in PLine: mV in, mA and V out, W, Ohm, Ohm*m, mV/V
/// and percent.
struct MeasuredValues
{
    float inputVoltage;
    float outputCurrent;
    float outputVoltage;
    float outputPower;
    float outputResistance;
    float resistivity;
    float chargeability;
    float coefficientOfVariation;
};

/// A line that every export writes: active, enabled and inside the scope, of arrangement 0 with all four
/// electrodes on hub 0, on receiver channel 1, measured on 7 March 2024 at 14:05:09, its input voltage under
/// signal `sx`. `electrodes` and `positions` are A, B, M and N in that order, positions in metres. A test
/// sets what its line has otherwise.
PLine exportedLine(const quint8 (&electrodes)[4], const QVector3D (&positions)[4],
                   const MeasuredValues& values, quint32 sx);

/// An input-voltage signal of three pauses, +c, -c and +c, whose stack gives the decay curve `curve` (mV);
/// with an empty curve, the pauses hold no sample.
PSignal decaySignal(const QVector<float>& curve);

/// The one arrangement of a small project: pulses of 10 samples after 40 ms, `pauseSamples` pause samples
/// after 20 ms, and `electrodes` at their positions on hub 0.
PArrangement arrangement(quint16 pauseSamples, const QMap<quint8, QVector3D>& electrodes);
