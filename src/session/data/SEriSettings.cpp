/*
 * Ties each measuring setting to a text key in a MemberMap, through which the settings are stored
 * with whatever holds them. The keys are plain strings, so renaming a member in the class does not
 * rename its key.
 */
#include "session/data/SEriSettings.h"

#include "core/storage/MemberMap.h"

void SEriSettings::listMembers(MemberMap& map)
{
    map.variant("m_coefficientOfVariation", m_coefficientOfVariation);
    map.variant("m_maximumOutputPower", m_maximumOutputPower);
    map.variant("m_maximumStackings", m_maximumStackings);
    map.variant("m_minimumStackings", m_minimumStackings);
    // Older sessions have neither; what the object holds stays.
    map.variant("m_outputVoltage", m_outputVoltage, MemberMap::Optional);
    map.variant("m_pauseDelay", m_pauseDelay);
    map.variant("m_pauseSamples", m_pauseSamples);
    map.variant("m_pulseDelay", m_pulseDelay);
    map.variant("m_pulseSamples", m_pulseSamples);
    // In a newly constructed object a missing entry leaves this at 0.
    map.variant("m_selfPotentialSamples", m_selfPotentialSamples, MemberMap::Optional);
    map.variant("m_sixtySamplesPerSecond", m_sixtySamplesPerSecond);
    map.variant("m_kr7700t", m_kr7700t);
}
