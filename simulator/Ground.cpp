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

double Ground::apparentResistivity(double a, double b, double m, double n) const
{
    const auto at = [this](double electrode, double source) {
        return potential(std::abs(electrode - source));
    };
    const auto over = [](double electrode, double source) { return 1 / std::abs(electrode - source); };
    // +1 mA at A and -1 mA at B; over a uniform ground the same sum of inverse distances gives 2 pi / K.
    const double voltage = at(m, a) - at(m, b) - at(n, a) + at(n, b);
    const double inverseFactor = over(m, a) - over(m, b) - over(n, a) + over(n, b);
    return 2 * pi * voltage / inverseFactor;
}

double Ground::wennerResistivity(double spacing) const
{
    return apparentResistivity(0, 3 * spacing, spacing, 2 * spacing);
}
