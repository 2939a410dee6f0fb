#include "core/NoValue.h"

#include <cfloat>
#include <cmath>

bool isNoValue(float value)
{
    return std::isnan(value) || value == FLT_MAX;
}

QString valueText(float value, int decimals)
{
    return isNoValue(value) ? QString() : QString::number(double(value), 'f', decimals);
}
