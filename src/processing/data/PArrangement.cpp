/*
 * Lists the members of an arrangement for storage and takes in both layouts of the electrode maps.
 * Positions and resistances go through the same helper, but each is tested for its own older key.
 */
#include "processing/data/PArrangement.h"

#include "core/storage/MemberMap.h"

namespace {

/// Files of single-hub instruments kept one map of electrodes; it is hub 0, and it wins over the newer key.
template <class Value>
void listHubsMap(MemberMap& map, const char* key, const char* singleHubKey,
                 QMap<quint8, QMap<quint8, Value>>& hubs)
{
    // With the older key present, the newer one is not listed at all.
    if (map.contains(singleHubKey))
        hubs.insert(0, map.legacyImage<QMap<quint8, Value>>(singleHubKey));
    else
        map.image(key, hubs);
}

} // namespace

void PArrangement::listMembers(MemberMap& map)
{
    map.variant("m_instrumentName", m_instrumentName, MemberMap::Optional);
    map.variant("m_scheduleFileName", m_scheduleFileName, MemberMap::Optional);
    listHubsMap(map, "m_hubsElectrodesPositions", "m_electrodesPositions", m_hubsElectrodesPositions);
    listHubsMap(map, "m_hubsElectrodesResistances", "m_electrodesResistances", m_hubsElectrodesResistances);
    map.image("m_eriSettings", m_eriSettings, MemberMap::Optional);
    map.image("m_errorRecords", m_errorRecords, MemberMap::Optional);
    map.image("m_geoPosition", m_geoPosition, MemberMap::Optional);
}
