/*
 * Names the electrode and its offset for storage within a configuration.
 */
#include "session/data/crp/SCrpConfigurationUnit.h"

#include "core/storage/MemberMap.h"

void SCrpConfigurationUnit::listMembers(MemberMap& map)
{
    map.image("m_hubElectrode", m_hubElectrode);
    map.variant("m_localOffset", m_localOffset);
}
