#pragma once

#include <QColor>
#include <QPair>
#include <QString>
#include <QVector>

/// A name, and colours from that of the lowest values to that of the highest.
using ColorScheme = QPair<QString, QVector<QColor>>;

/// A scheme's position in this list is what the settings stores keep.
const QVector<ColorScheme>& colorSchemes();
