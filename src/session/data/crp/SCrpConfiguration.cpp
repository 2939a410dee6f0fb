/*
 * Finds the foremost electrode of the array and names the two members for storage.
 */
#include "session/data/crp/SCrpConfiguration.h"

#include "core/storage/MemberMap.h"

#include <algorithm>

namespace {

float largerOffset(const SCrpConfigurationPair& pair)
{
    return std::max(pair.first.localOffset(), pair.second.localOffset());
}

} // namespace

float SCrpConfiguration::maximumOffset() const
{
    // Starting from A and B instead of 0 keeps the result right when every offset is negative: A
    // and B at -10 and -5 with M and N at -4 and -2 give -2. Without receiver channels, A and B
    // alone decide.
    float largest = largerOffset(m_ab);
    for (const SCrpConfigurationPair& mn : m_cmn)
        largest = std::max(largerOffset(mn), largest);
    return largest;
}

void SCrpConfiguration::listMembers(MemberMap& map)
{
    map.image("m_ab", m_ab);
    map.image("m_cmn", m_cmn);
}
