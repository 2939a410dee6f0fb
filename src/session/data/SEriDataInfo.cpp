/*
 * Names the members of a session description for storage through a MemberMap. The two maps of
 * electrodes go through listHubsElectrodes, which also accepts the older layout without hubs.
 */
#include "session/data/SEriDataInfo.h"

#include "core/storage/MemberMap.h"

namespace {

/// Files of single-hub instruments kept one map of electrodes; they are on hub 0.
template <class T>
void listHubsElectrodes(MemberMap& map, const char* singleHubKey, const char* key, HubsElectrodes<T>& member)
{
    // The older key is looked for first. Its map of electrode number to value becomes the entry of
    // hub 0, so electrode 7 is then found under hub 0, electrode 7.
    if (map.contains(singleHubKey))
        member[0] = map.legacyImage<QMap<quint8, T>>(singleHubKey);
    else
        map.image(key, member);
}

} // namespace

void SEriDataInfo::listMembers(MemberMap& map)
{
    map.variant("m_instrumentName", m_instrumentName);
    // The optional entries may be missing from a file, and the member then keeps what it holds.
    map.variant("m_scheduleFileName", m_scheduleFileName, MemberMap::Optional);
    map.image("m_eriSettings", m_eriSettings);
    listHubsElectrodes(map, "m_electrodesPositions", "m_hubsElectrodesPositions", m_hubsElectrodesPositions);
    listHubsElectrodes(map, "m_electrodesResistances", "m_hubsElectrodesResistances",
                       m_hubsElectrodesResistances);
    map.image("m_groupsNames", m_groupsNames);
    map.image("m_errorRecords", m_errorRecords, MemberMap::Optional);
    map.image("m_geoPosition", m_geoPosition, MemberMap::Optional);
}
