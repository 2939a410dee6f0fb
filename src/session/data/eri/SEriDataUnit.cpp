#include "session/data/eri/SEriDataUnit.h"

#include "core/storage/MemberMap.h"

SEriDataUnit::SEriDataUnit()
    : d(new Members)
{
}

void SEriDataUnit::listMembers(MemberMap& map)
{
    // Saving only reads, and must not copy what it shares: it may run on another thread than the one that
    // changes the step.
    Members& members = map.isLoading() ? *d : const_cast<Members&>(*d.constData());
    map.variant("m_output", members.m_output);
    map.image("m_inputEriDataUnit", members.m_inputEriDataUnit);
    // A step still to be measured has no result, and one stored with it anyway is not one.
    if (members.m_output)
        map.image("m_outputEriDataUnit", members.m_outputEriDataUnit);
}
