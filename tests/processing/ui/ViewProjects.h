#pragma once

#include "Projects.h"
#include "processing/data/PData.h"

#include <QVector3D>

// Small projects for the view tests, built straight from lines: no session and no recomputation.

/// One shown line: active, enabled, with its focus and resistivity; chargeability is a tenth of it.
struct LineSpec
{
    quint32 lx;
    QVector3D focus;
    float resistivity;
    bool marked = false;
};

/// Groups 0 and 1 ("Line A", "Line B"), one arrangement with electrodes every 5 m from 0 to 45 along x,
/// the bounds of the foci with a 1 m margin, the scope over the bounds at angle 0, shown value
/// resistivity.
PData projectOf(const QList<LineSpec>& lines);

/// Lines 0:1 to 0:4 at x = 5, 10, 15, 20 m and depth 2 m, resistivities 10, 20, 40, 80, the second marked;
/// line 1:1 at x = 30 m, depth 4 m, resistivity 160.
PData smallProject();

/// A survey of `electrodes` electrodes 2 m apart over two layers, 10 Ohm*m down to 6 m and 200 Ohm*m
/// below, as a dipole-dipole pseudo-section of `levels` levels in two groups: a few thousand lines.
PData twoLayerProject(int electrodes = 96, int levels = 30);
