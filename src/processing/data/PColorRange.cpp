#include "processing/data/PColorRange.h"

#include "core/ColorSchemes.h"
#include "processing/data/POptions.h"

#include <qwt_color_map.h>

#include <cmath>

void PColorRange::setRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_hasValues = true;
}

void PColorRange::setNothingMeasured(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_hasValues = false;
}

std::unique_ptr<QwtLinearColorMap> PColorRange::colorMap() const
{
    const QVector<QColor>& colors = colorSchemes().at(POptions::instance()->colors()).second;
    const int n = colors.size();
    auto map = std::make_unique<QwtLinearColorMap>(colors.first(), colors.last());

    // Ratio and width in single precision, the logarithmic spacing in double: the stops are those the
    // legend and the stored colours were made with.
    const float ratio = m_maximum / m_minimum;
    const float width = m_maximum - m_minimum;
    const double logRatio = std::log10(double(ratio));
    const double logMinimum = std::log10(double(m_minimum));
    for (int i = 1; i < n - 1; ++i) {
        const double value = std::pow(10.0, i * logRatio / (n - 1) + logMinimum);
        map->addColorStop((value - m_minimum) / width, colors.at(i));
    }
    return map;
}
