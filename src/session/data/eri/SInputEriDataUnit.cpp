/*
 * Stores a step's electrodes and reads two layouts of them. The older one, with bare electrode
 * numbers, is converted to hub addresses while loading, so the rest of the program sees only the
 * newer one.
 */
#include "session/data/eri/SInputEriDataUnit.h"

#include "core/storage/MemberMap.h"

namespace {

// Files of single-hub instruments stored electrode numbers only; their electrodes are on hub 0.
using SingleHubPair = QPair<quint8, quint8>;
using SingleHubChannels = QMap<quint8, QPair<int, SingleHubPair>>;

ElectrodePair onFirstHub(const SingleHubPair& numbers)
{
    return {Electrode(0, numbers.first), Electrode(0, numbers.second)};
}

} // namespace

void SInputEriDataUnit::listMembers(MemberMap& map)
{
    if (map.contains("m_ab"))
        m_abx = onFirstHub(map.legacyImage<SingleHubPair>("m_ab"));
    else
        map.image("m_abx", m_abx);

    if (map.contains("m_cgmn")) {
        const auto channels = map.legacyImage<SingleHubChannels>("m_cgmn");
        // The group mask is carried over unchanged; only the M and N numbers gain hub 0.
        for (auto channel = channels.cbegin(); channel != channels.cend(); ++channel)
            m_cgmnx[channel.key()] = {channel->first, onFirstHub(channel->second)};
    } else {
        map.image("m_cgmnx", m_cgmnx);
    }
}
