#pragma once

#include "core/storage/LongTerm.h"

#include <cfloat>

/// The results of one receiver channel of a measurement. FLT_MAX: no value.
class SCalculatedOutputEriDataSubUnit : public Persistent
{
public:
    SCalculatedOutputEriDataSubUnit() = default;

    /// In metres; 0 while the electrodes' positions are unknown.
    float geometricFactor() const { return m_geometricFactor; }
    void setGeometricFactor(float value) { m_geometricFactor = value; }

    /// Apparent resistivity in ohm-metres.
    float resistivity() const { return m_resistivity; }
    void setResistivity(float value) { m_resistivity = value; }

    /// Apparent chargeability in mV/V.
    float chargeability() const { return m_chargeability; }
    void setChargeability(float value) { m_chargeability = value; }

    /// Of the stacked input voltage, in percent.
    float coefficientOfVariation() const { return m_coefficientOfVariation; }
    void setCoefficientOfVariation(float value) { m_coefficientOfVariation = value; }

    /// Well logging only: metres along the cable from electrode 1 to where the reading belongs; -1: none.
    float localFocus() const { return m_localFocus; }
    void setLocalFocus(float value) { m_localFocus = value; }

protected:
    void listMembers(MemberMap& map) override;

private:
    float m_geometricFactor = 0;
    float m_resistivity = FLT_MAX;
    float m_chargeability = FLT_MAX;
    float m_coefficientOfVariation = FLT_MAX;
    float m_localFocus = -1;
};
