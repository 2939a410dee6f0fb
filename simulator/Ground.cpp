#include "simulator/Ground.h"

#include <QStringList>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

/// Distances below this (metres) are taken as the radius of the electrode itself.
constexpr double electrodeRadius = 0.01;

} // namespace

Ground::Ground(double topResistivity, double thickness, double bottomResistivity)
    : m_topResistivity(topResistivity)
    , m_thickness(thickness)
    , m_bottomResistivity(bottomResistivity)
{
}

Ground Ground::uniform(double resistivity)
{
    return Ground(resistivity, 0, resistivity);
}

Ground Ground::twoLayers(double topResistivity, double thickness, double bottomResistivity)
{
    return Ground(topResistivity, thickness, bottomResistivity);
}

std::optional<Ground> Ground::parse(const QString& text)
{
    QVector<double> values;
    for (const QString& part : text.split(',')) {
        bool ok = false;
        const double value = part.trimmed().toDouble(&ok);
        if (!ok || !(value > 0) || !std::isfinite(value))
            return std::nullopt;
        values << value;
    }
    if (values.size() == 1)
        return uniform(values[0]);
    if (values.size() == 3)
        return twoLayers(values[0], values[1], values[2]);
    return std::nullopt;
}

double Ground::potential(double distance) const
{
    const double r = std::max(distance, electrodeRadius);
    // The images of the source in the layer boundary and the surface: a geometric series in the reflection
    // coefficient, summed until its terms no longer matter.
    const double k = (m_bottomResistivity - m_topResistivity) / (m_bottomResistivity + m_topResistivity);
    double sum = 1 / r;
    if (m_thickness > 0) {
        double kn = k;
        for (int n = 1; n <= 1000 && std::abs(kn) > 1e-12; ++n, kn *= k)
            sum += 2 * kn / std::hypot(r, 2 * n * m_thickness);
    }
    return m_topResistivity / (2 * pi) * sum;
}

double Ground::wennerResistivity(double spacing) const
{
    const double voltage = 2 * (potential(spacing) - potential(2 * spacing));
    return 2 * pi * spacing * voltage;
}
