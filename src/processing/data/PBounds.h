#pragma once

#include "core/storage/LongTerm.h"

#include <cfloat>

/// The extent of a project's line foci with margins, in metres; z is the depth. All six start at FLT_MAX:
/// not computed yet.
class PBounds : public Persistent
{
public:
    void setX(float minimum, float maximum);
    void setY(float minimum, float maximum);
    void setZ(float minimum, float maximum);

    float minX() const { return m_minX; }
    float maxX() const { return m_maxX; }
    float minY() const { return m_minY; }
    float maxY() const { return m_maxY; }
    float minZ() const { return m_minZ; }
    float maxZ() const { return m_maxZ; }

protected:
    void listMembers(MemberMap& map) override;

private:
    float m_minX = FLT_MAX;
    float m_maxX = FLT_MAX;
    float m_minY = FLT_MAX;
    float m_maxY = FLT_MAX;
    float m_minZ = FLT_MAX;
    float m_maxZ = FLT_MAX;
};
