#pragma once

#include <QString>

#include <optional>

/// The ground under the simulated instrument: a half-space of one resistivity, or a top layer of a given
/// thickness over a half-space of another. Polarisable alike everywhere.
class Ground
{
public:
    /// Ohm metres.
    static Ground uniform(double resistivity);

    /// Ohm metres, metres, Ohm metres.
    static Ground twoLayers(double topResistivity, double thickness, double bottomResistivity);

    /// "RHO" for a uniform ground, "RHO1,THICKNESS,RHO2" for two layers; nothing when the text is neither or
    /// a value is not positive.
    static std::optional<Ground> parse(const QString& text);

    /// In millivolts: the potential at the surface, `distance` metres from a surface electrode that drives
    /// 1 mA into the ground, against an electrode at infinity.
    double potential(double distance) const;

    /// In Ohm metres: the apparent resistivity that an array of four electrodes on one straight line shows,
    /// each given by its position along the line (metres): the voltage between M and N for a current from A
    /// to B, times the array's geometric factor. The electrodes must lie apart.
    double apparentResistivity(double a, double b, double m, double n) const;

    /// The resistivity that a Wenner array of this spacing (metres) shows.
    double wennerResistivity(double spacing) const;

    /// In mV/V: the part of the pulse voltage that the pause shows, averaged over the pause samples.
    double chargeability() const { return m_chargeability; }

    double topResistivity() const { return m_topResistivity; }

private:
    Ground(double topResistivity, double thickness, double bottomResistivity);

    double m_topResistivity;
    double m_thickness;
    double m_bottomResistivity;
    double m_chargeability = 12;
};
