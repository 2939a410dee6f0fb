#pragma once

#include <memory>

class QwtLinearColorMap;

/// The values over which a project colours its lines: the scheme's colours sit at values spaced evenly on a
/// logarithmic scale from the minimum to the maximum. Not stored.
class PColorRange
{
public:
    /// The range of the values coloured.
    void setRange(float minimum, float maximum);
    /// No value is coloured: the range is only a place holder for the colour map, and no value lies in it.
    void setNothingMeasured(float minimum, float maximum);

    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    /// Whether some value gave the range; not before the first recolouring either.
    bool hasValues() const { return m_hasValues; }

    /// Over the scheme of the processing options; for 0 < minimum < maximum.
    std::unique_ptr<QwtLinearColorMap> colorMap() const;

private:
    float m_minimum = -1;
    float m_maximum = -1;
    bool m_hasValues = false;
};
