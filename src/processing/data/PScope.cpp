/*
 * Keeps a turned box and tests points against it. Setters that change the rectangle end in
 * rebuildFootprint(), which derives the cached corner polygon with rotatePoint(); contains() tests
 * x and y against that polygon and z against the interval. Loading rebuilds the polygon through
 * postLoad(), so code that changes the rectangle in another way must rebuild it too.
 */
#include "processing/data/PScope.h"

#include "core/storage/MemberMap.h"

#include <cmath>

namespace {

constexpr float pi = 3.1415927F;
constexpr float halfTurn = 180;
constexpr float fullTurn = 360;
constexpr float quarterTurn = 90;
constexpr float tolerance = 0.001F;

} // namespace

void PScope::setXSize(float xSize)
{
    m_xSize = xSize;
    rebuildFootprint();
}

void PScope::setYSize(float ySize)
{
    m_ySize = ySize;
    rebuildFootprint();
}

void PScope::setZSize(float zSize)
{
    m_zSize = zSize;
}

void PScope::setXPosition(float xPosition)
{
    m_xPosition = xPosition;
    rebuildFootprint();
}

void PScope::setYPosition(float yPosition)
{
    m_yPosition = yPosition;
    rebuildFootprint();
}

void PScope::setAngle(float angle)
{
    // Clamped, not wrapped: 190 becomes 180, not the equivalent -170.
    m_angle = qBound(-halfTurn, angle, halfTurn);
    rebuildFootprint();
}

bool PScope::differs(const PScope& other) const
{
    // Both arrays must list the values in the same order, and the loop bound must match their
    // length. Angles are compared as plain numbers, so -180 and 180 differ.
    const float mine[] = {m_xSize, m_ySize, m_zSize, m_xPosition, m_yPosition, m_zPosition, m_angle};
    const float theirs[] = {other.m_xSize,     other.m_ySize,     other.m_zSize, other.m_xPosition,
                            other.m_yPosition, other.m_zPosition, other.m_angle};
    for (int i = 0; i < 7; ++i) {
        if (std::fabs(mine[i] - theirs[i]) > tolerance)
            return true;
    }
    return false;
}

bool PScope::contains(const QVector3D& point) const
{
    if (point.z() < m_zPosition || point.z() > m_zPosition + m_zSize)
        return false;
    return m_footprint.containsPoint(QPointF(double(point.x()), double(point.y())), Qt::OddEvenFill);
}

void PScope::turn(bool clockwise)
{
    // The new origin is the corner of the old box that the turn brings to the front, turned as the old box
    // was. The footprint stays: it covers the same rectangle.
    float x = clockwise ? m_xPosition : m_xPosition + m_xSize;
    float y = clockwise ? m_yPosition + m_ySize : m_yPosition;
    // The old position and angle are needed here, so the members change only afterwards. A 4 by 2
    // box at (0, 0) with angle 0, turned clockwise, gets origin (0, 2), angle -90 and sizes 2 by
    // 4.
    rotatePoint(x, y, m_xPosition, m_yPosition, m_angle);
    m_xPosition = x;
    m_yPosition = y;
    if (clockwise) {
        m_angle -= quarterTurn;
        // An angle of -100 goes to -190 and comes back as 170.
        if (m_angle < -halfTurn)
            m_angle += fullTurn;
    } else {
        m_angle += quarterTurn;
        if (m_angle > halfTurn)
            m_angle -= fullTurn;
    }
    std::swap(m_xSize, m_ySize);
}

void PScope::rotatePoint(float& x, float& y, float cx, float cy, float angleDegrees)
{
    // Together with the signs below, the negation turns counter-clockwise: (1, 0) about (0, 0) by
    // 90 degrees has s = -1 and ends at (0, 1).
    const float t = -(pi * angleDegrees / halfTurn);
    const auto c = float(std::cos(double(t)));
    const auto s = float(std::sin(double(t)));
    // Taken before x is overwritten, since the new y needs the old x.
    const float dx = x - cx;
    const float dy = y - cy;
    x = (c * dx + cx) + s * dy;
    y = (c * dy + cy) - s * dx;
}

void PScope::rebuildFootprint()
{
    const float x = m_xPosition;
    const float y = m_yPosition;
    m_footprint.clear();
    for (const auto& corner : {std::pair(x, y), std::pair(x + m_xSize, y),
                               std::pair(x + m_xSize, y + m_ySize), std::pair(x, y + m_ySize)}) {
        float cornerX = corner.first;
        float cornerY = corner.second;
        rotatePoint(cornerX, cornerY, x, y, m_angle);
        m_footprint << QPointF(double(cornerX), double(cornerY));
    }
}

void PScope::listMembers(MemberMap& map)
{
    map.variant("m_xSize", m_xSize);
    map.variant("m_ySize", m_ySize);
    map.variant("m_zSize", m_zSize);
    map.variant("m_xPosition", m_xPosition);
    map.variant("m_yPosition", m_yPosition);
    map.variant("m_zPosition", m_zPosition);
    map.variant("m_angle", m_angle);
}
