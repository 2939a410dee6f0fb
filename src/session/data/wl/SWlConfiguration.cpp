#include "session/data/wl/SWlConfiguration.h"

#include "core/storage/MemberMap.h"

void SWlConfiguration::listMembers(MemberMap& map)
{
    map.variant("m_electrodes", m_electrodes);
    map.variant("m_electrodesSpacing", m_electrodesSpacing);
    map.variant("m_depth", m_depth);
    map.variant("m_move", m_move);
    map.image("m_hubsDisabledElectrodes", m_hubsDisabledElectrodes);
    map.image("m_wlRipConfiguration", m_wlRipConfiguration);
    map.image("m_wlSpConfiguration", m_wlSpConfiguration);
}
