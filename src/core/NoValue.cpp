/*
 * Keeps unmeasured values apart from numbers in tests, arithmetic and display.
 */
#include "core/NoValue.h"

#include <cfloat>
#include <cmath>

bool isNoValue(float value)
{
    return std::isnan(value) || value == FLT_MAX;
}

float workedOut(float result, std::initializer_list<float> inputs)
{
    // The inputs need their own check because FLT_MAX is finite: half of it would pass the test
    // below as a number.
    for (float input : inputs) {
        if (isNoValue(input))
            return FLT_MAX;
    }
    return std::isfinite(result) ? result : FLT_MAX;
}

QString valueText(float value, int decimals)
{
    return isNoValue(value) ? QString() : QString::number(double(value), 'f', decimals);
}
