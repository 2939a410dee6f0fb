/*
 * Lists one receiver channel's results for storage, for saving and loading alike. A result that
 * could not be worked out is passed on as FLT_MAX, without translation here.
 */
#include "session/data/eri/SCalculatedOutputEriDataSubUnit.h"

#include "core/storage/MemberMap.h"

void SCalculatedOutputEriDataSubUnit::listMembers(MemberMap& map)
{
    map.variant("m_geometricFactor", m_geometricFactor);
    map.variant("m_resistivity", m_resistivity);
    map.variant("m_chargeability", m_chargeability);
    map.variant("m_coefficientOfVariation", m_coefficientOfVariation);
    // Sessions measured before well logging have no focus.
    map.variant("m_localFocus", m_localFocus, MemberMap::Optional);
}
