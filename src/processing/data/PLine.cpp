/*
 * Holds the parts of a line that are more than plain accessors: the sign rule for chargeability,
 * the choice of the shown value and the list of stored members. The shown value is a copy of
 * another member and is not stored itself, so it depends on setTarget() being called at the right
 * moments.
 */
#include "processing/data/PLine.h"

#include "core/storage/MemberMap.h"

#include <cmath>

// The sign is lost for good: -3.5 is kept as 3.5.
void PLine::setChargeability(float value)
{
    m_chargeability = std::fabs(value);
}

// Copies the value as it is now. A later setResistivity() or similar does not reach the copy, so
// call this again after changing values.
void PLine::setTarget(int target)
{
    switch (target) {
    case 0:
        m_targetValue = m_resistivity;
        break;
    case 1:
        m_targetValue = m_chargeability;
        break;
    case 2:
        m_targetValue = m_coefficientOfVariation;
        break;
    case 3:
        // m_inputVoltage itself keeps its sign; just the copy loses it.
        m_targetValue = std::fabs(m_inputVoltage);
        break;
    case 4:
        m_targetValue = m_outputCurrent;
        break;
    case 5:
        m_targetValue = m_outputVoltage;
        break;
    case 6:
        m_targetValue = m_outputPower;
        break;
    default:
        break;
    }
}

// The keys are what a stored file is matched by, so keep a key even if its member is renamed.
// m_targetValue is not listed; call setTarget() after loading.
void PLine::listMembers(MemberMap& map)
{
    // Every key is required: an older file without one gets zero, not the constructor's default.
    map.variant("m_active", m_active);
    map.variant("m_enabled", m_enabled);
    map.variant("m_inside", m_inside);
    map.variant("m_marked", m_marked);
    map.variant("m_timeStamp", m_timeStamp);
    map.variant("m_arrangement", m_arrangement);
    map.variant("m_receiverChannel", m_receiverChannel);
    map.variant("m_aHub", m_aHub);
    map.variant("m_bHub", m_bHub);
    map.variant("m_mHub", m_mHub);
    map.variant("m_nHub", m_nHub);
    map.variant("m_aElectrode", m_aElectrode);
    map.variant("m_bElectrode", m_bElectrode);
    map.variant("m_mElectrode", m_mElectrode);
    map.variant("m_nElectrode", m_nElectrode);
    map.variant("m_aElectrodePosition", m_aElectrodePosition);
    map.variant("m_bElectrodePosition", m_bElectrodePosition);
    map.variant("m_mElectrodePosition", m_mElectrodePosition);
    map.variant("m_nElectrodePosition", m_nElectrodePosition);
    map.variant("m_focus", m_focus);
    map.variant("m_geometricFactor", m_geometricFactor);
    map.variant("m_outputCurrent", m_outputCurrent);
    map.variant("m_outputVoltage", m_outputVoltage);
    map.variant("m_outputPower", m_outputPower);
    map.variant("m_outputResistance", m_outputResistance);
    map.variant("m_inputVoltage", m_inputVoltage);
    map.variant("m_resistivity", m_resistivity);
    map.variant("m_chargeability", m_chargeability);
    map.variant("m_coefficientOfVariation", m_coefficientOfVariation);
    map.variant("m_color", m_color);
    map.variant("m_sxOutputCurrent", m_sxOutputCurrent);
    map.variant("m_sxOutputVoltage", m_sxOutputVoltage);
    map.variant("m_sxInputVoltage", m_sxInputVoltage);
}
