/*
 * Sets the extent one axis at a time and lists its six limits for storage; the values are taken as
 * given, without a check that the minimum is the smaller.
 */
#include "processing/data/PBounds.h"

#include "core/storage/MemberMap.h"

void PBounds::setX(float minimum, float maximum)
{
    m_minX = minimum;
    m_maxX = maximum;
}

void PBounds::setY(float minimum, float maximum)
{
    m_minY = minimum;
    m_maxY = maximum;
}

void PBounds::setZ(float minimum, float maximum)
{
    m_minZ = minimum;
    m_maxZ = maximum;
}

void PBounds::listMembers(MemberMap& map)
{
    map.variant("m_minX", m_minX);
    map.variant("m_maxX", m_maxX);
    map.variant("m_minY", m_minY);
    map.variant("m_maxY", m_maxY);
    map.variant("m_minZ", m_minZ);
    map.variant("m_maxZ", m_maxZ);
}
