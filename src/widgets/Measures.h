#pragma once

#include <QBrush>
#include <QFont>
#include <QPixmap>

/// The font of the operator's settings.
QFont userFont();

/// The unit size of swatches and small cells, in pixels. Measured once per run.
int checkBoxHeight();

/// The width of `text` and one more blank in the operator's font, in pixels.
int textWidth(const QString& text);

/// An outlined square filled with `brush`, for legends.
QPixmap colorSwatch(const QBrush& brush);
