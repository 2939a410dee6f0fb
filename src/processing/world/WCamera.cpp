/*
 * Turns key steps and mouse turns into the eye's position and angles, and those into a view
 * matrix. m_x, m_y and m_z hold the negated eye position, so they go into the view translation
 * unchanged and each move changes them against the eye's own motion. The moves follow the yaw and
 * pitch left by the latest turns, and setPosition() resets both angles.
 */
#include "processing/world/WCamera.h"

#include <cmath>

namespace {

constexpr float maxPitch = 90;

float radians(float degrees)
{
    return degrees * 3.1415927f / 180;
}

} // namespace

void WCamera::setPosition(const QVector3D& position)
{
    m_x = -position.x();
    m_y = -position.y();
    m_z = -position.z();
    m_pitch = 0;
    m_yaw = 0;
}

float WCamera::distance(bool fast) const
{
    return m_speed * (fast ? 2.0f : 1.0f);
}

void WCamera::moveForward(bool fast)
{
    const float p = radians(m_pitch);
    const float w = radians(m_yaw);
    const float d = distance(fast);
    m_x += std::sin(w) * std::cos(p) * d;
    m_y += std::cos(w) * std::cos(p) * d;
    // World z points down and a positive pitch looks down. At pitch 90, cos(p) is about 0 and the
    // whole step takes the eye down.
    m_z -= std::sin(p) * d;
}

void WCamera::moveBackward(bool fast)
{
    const float p = radians(m_pitch);
    const float w = radians(m_yaw);
    const float d = distance(fast);
    m_x -= std::sin(w) * std::cos(p) * d;
    m_y -= std::cos(w) * std::cos(p) * d;
    m_z += std::sin(p) * d;
}

void WCamera::moveLeft(bool fast)
{
    const float w = radians(m_yaw);
    const float d = distance(fast);
    m_x += std::cos(w) * d;
    m_y -= std::sin(w) * d;
}

void WCamera::moveRight(bool fast)
{
    const float w = radians(m_yaw);
    const float d = distance(fast);
    m_x -= std::cos(w) * d;
    m_y += std::sin(w) * d;
}

void WCamera::moveUp(bool fast)
{
    m_z += distance(fast);
}

void WCamera::moveDown(bool fast)
{
    m_z -= distance(fast);
}

void WCamera::turnPitch(float delta)
{
    m_pitch = std::clamp(m_pitch + delta * m_sensitivity, -maxPitch, maxPitch);
}

void WCamera::turnYaw(float delta)
{
    m_yaw += delta * m_sensitivity;
}

QMatrix4x4 WCamera::viewMatrix() const
{
    // Pitch 0 must look along the horizon, not down the z axis that points into the ground.
    QMatrix4x4 view;
    // Each call multiplies from the right, so a point is translated first, then turned by the yaw,
    // then by the pitch.
    view.rotate(90 + m_pitch, 1, 0, 0);
    view.rotate(m_yaw, 0, 0, 1);
    view.translate(m_x, m_y, m_z);
    return view;
}

QMatrix4x4 worldProjection(int width, int height)
{
    const float aspect = height == 0 ? float(width) : float(width) / float(height);
    QMatrix4x4 projection;
    projection.perspective(90, aspect, 0.001f, 1000000);
    return projection;
}
