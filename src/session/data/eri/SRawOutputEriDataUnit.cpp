/*
 * Copies an instrument reply into a unit that can be stored. The constructor takes over the
 * counts, time stamps and sample blocks and keeps no link to the report; listMembers names the
 * same fields for the storage map. SProcessedOutputEriDataUnit later derives its stacks from these
 * copies.
 */
#include "session/data/eri/SRawOutputEriDataUnit.h"

#include "core/storage/MemberMap.h"
#include "link/protocol/reports/EriReport.h"

// Empty lists and zero counts are taken over like any others, so whoever uses the unit has to
// expect them.
SRawOutputEriDataUnit::SRawOutputEriDataUnit(const EriReport& report)
    : m_cycles(report.cycles())
    , m_pulseSamples(report.pulseSamples())
    , m_pauseSamples(report.pauseSamples())
    , m_pulseSamplesBeginningsTimeStamps(report.pulseSamplesBeginningsTimeStamps())
    , m_pauseSamplesBeginningsTimeStamps(report.pauseSamplesBeginningsTimeStamps())
    , m_outputCurrentPulseSamples(report.outputCurrentPulseSamples())
    , m_outputCurrentPauseSamples(report.outputCurrentPauseSamples())
    , m_outputVoltagePulseSamples(report.outputVoltagePulseSamples())
    , m_outputVoltagePauseSamples(report.outputVoltagePauseSamples())
    , m_channelsInputVoltagePulseSamples(report.channelsInputVoltagePulseSamples())
    , m_channelsInputVoltagePauseSamples(report.channelsInputVoltagePauseSamples())
{
}

void SRawOutputEriDataUnit::listMembers(MemberMap& map)
{
    map.variant("m_cycles", m_cycles);
    map.variant("m_pulseSamples", m_pulseSamples);
    map.variant("m_pauseSamples", m_pauseSamples);
    // Blocks and stamps are matched by index alone, so both have to keep their order in storage.
    map.image("m_pulseSamplesBeginningsTimeStamps", m_pulseSamplesBeginningsTimeStamps);
    map.image("m_pauseSamplesBeginningsTimeStamps", m_pauseSamplesBeginningsTimeStamps);
    map.image("m_outputCurrentPulseSamples", m_outputCurrentPulseSamples);
    map.image("m_outputCurrentPauseSamples", m_outputCurrentPauseSamples);
    map.image("m_outputVoltagePulseSamples", m_outputVoltagePulseSamples);
    map.image("m_outputVoltagePauseSamples", m_outputVoltagePauseSamples);
    map.image("m_channelsInputVoltagePulseSamples", m_channelsInputVoltagePulseSamples);
    map.image("m_channelsInputVoltagePauseSamples", m_channelsInputVoltagePauseSamples);
}
