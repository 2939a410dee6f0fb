#include "session/data/wl/SWlSpConfiguration.h"

#include "core/storage/MemberMap.h"

void SWlSpConfiguration::listMembers(MemberMap& map)
{
    map.variant("m_enabled", m_enabled);
    map.image("m_names", m_names);
    map.image("m_mElectrodes", m_mElectrodes);
    map.image("m_nElectrodes", m_nElectrodes);
}
