#pragma once

#include <QByteArray>
#include <QString>

/// Writes `text` into the schedules directory and gives the file's path.
QString writeSchedule(const QByteArray& text, const QString& extension);

/// The lines of an ERI schedule for Anvik (32 electrodes, remote 0 and 33) with electrodes 1 to 8 at
/// x = 0 .. 7 m; the groups follow.
QByteArray anvikArrangement();
