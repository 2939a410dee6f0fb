#pragma once

#include <QString>

/// A value that was not measured: the mark FLT_MAX that every result holds until it is computed, or NaN,
/// which a result computed from no samples at all becomes (the mean of no pause block). Infinities are
/// results of their own and are not meant.
bool isNoValue(float value);

/// A result as the screens show it: `decimals` digits after the point, and an empty text for a value that
/// was not measured, so that an empty cell never reads as a number.
QString valueText(float value, int decimals);
