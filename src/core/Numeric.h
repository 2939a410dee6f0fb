#pragma once

#include <QList>
#include <QPointF>
#include <QVector3D>
#include <QVector>

// The results of these functions are stored in session and project files, so their precision (single) and
// their order of operations are part of the file formats. Degenerate input gives infinity or NaN.

float mean(const QVector<float>& values);

/// In percent, from the sample variance; 0 for fewer than two values.
float coefficientOfVariation(const QVector<float>& values);

/// In metres, for electrodes in a half-space; z is the depth.
float geometricFactor(const QVector3D& a, const QVector3D& b, const QVector3D& m, const QVector3D& n);

/// The amplitude of an alternating signal read as v1, v2, v3 at the times t1, t2, t3, without linear drift.
float driftCorrectedDifference(float t1, float t2, float t3, float v1, float v2, float v3, bool invert);

/// One amplitude per three consecutive stacks, all with the polarity of the first. Uses as many stacks as
/// have a position, 255 at most.
QVector<float> driftCorrectedDifferences(const QVector<quint32>& positions,
                                         const QList<QVector<float>>& stacks);

/// The same for the instrument's time stamps, which it sends signed but counts unsigned.
QVector<float> driftCorrectedDifferences(const QVector<qint32>& positions,
                                         const QList<QVector<float>>& stacks);

/// Halves round up. A value that is too large for that, infinite or NaN is returned as it is.
double roundToThousandths(float x);

void negateValues(QVector<float>& values);

/// The median of the values that are not NaN; NaN when there are none.
float median(QVector<float> values);

bool pointLessByX(const QPointF& a, const QPointF& b);

/// Points that agree to the centimetre hash alike.
uint pointHash(const QVector3D& point, uint seed);

inline uint qHash(const QVector3D& point, uint seed = 0)
{
    return pointHash(point, seed);
}
