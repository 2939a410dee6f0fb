#include "session/data/wl/SWlRipConfiguration.h"

#include "core/storage/MemberMap.h"

void SWlRipConfiguration::listMembers(MemberMap& map)
{
    map.variant("m_enabled", m_enabled);
    map.image("m_names", m_names);
    map.image("m_aElectrodes", m_aElectrodes);
    map.image("m_bElectrodes", m_bElectrodes);
    map.image("m_mElectrodes", m_mElectrodes);
    map.image("m_nElectrodes", m_nElectrodes);
}
