#pragma once

#include <QVector3D>

/// The point at which a four-electrode measurement is drawn: horizontally the centre of the electrodes that
/// are not remote, vertically the array's median depth of investigation, or the electrodes' mean depth when
/// one is buried. Metres, z positive downwards.
///
/// Depths are cached for the life of the process by the four distances in centimetres, so the first geometry
/// fixes the depth of all that agree with it that far. Thread-safe.
QVector3D calculateFocus(const QVector3D& a, const QVector3D& b, const QVector3D& m, const QVector3D& n);
