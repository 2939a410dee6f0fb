#pragma once

#include <QString>

#include <initializer_list>

/// A value that was not measured: the mark FLT_MAX that every result holds until it is computed, or NaN,
/// which a result computed from no samples at all becomes (the mean of no pause block). Infinities are
/// results of their own and are not meant.
bool isNoValue(float value);

/// `result`, worked out from `inputs`, or the mark: when one of the inputs was not measured, or when the
/// arithmetic gave an infinity or NaN (a division by a current of 0), nothing was worked out.
float workedOut(float result, std::initializer_list<float> inputs = {});

/// A result as the screens show it: `decimals` digits after the point, and an empty text for a value that
/// was not measured, so that an empty cell never reads as a number.
QString valueText(float value, int decimals);
