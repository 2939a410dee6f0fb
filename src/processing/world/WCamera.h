#pragma once

#include <QMatrix4x4>
#include <QVector3D>

/// The eye of the 3-D world. It lives in the display frame, where world y is negated: with yaw and pitch 0 it
/// looks towards world +y, world x runs to the right of the screen and world z down it. Angles are degrees,
/// distances metres per frame.
class WCamera
{
public:
    /// The eye moves to `position` of the display frame and looks straight ahead.
    void setPosition(const QVector3D& position);

    /// The view translation: the negated eye position in the display frame.
    float x() const { return m_x; }
    float y() const { return m_y; }
    float z() const { return m_z; }
    float pitch() const { return m_pitch; }
    float yaw() const { return m_yaw; }

    // One step of `speed`, twice as far when `fast`.
    void moveForward(bool fast);
    void moveBackward(bool fast);
    void moveLeft(bool fast);
    void moveRight(bool fast);
    void moveUp(bool fast);
    void moveDown(bool fast);

    /// Turns by `delta` mouse pixels. The pitch stops at straight up and straight down; the yaw goes on.
    void turnPitch(float delta);
    void turnYaw(float delta);

    void setSpeed(float speed) { m_speed = speed; }
    float speed() const { return m_speed; }
    void setSensitivity(float sensitivity) { m_sensitivity = sensitivity; }

    /// The view matrix of the present eye, in the display frame.
    QMatrix4x4 viewMatrix() const;

private:
    float distance(bool fast) const;

    float m_x = 0;
    float m_y = 0;
    float m_z = 0;
    float m_pitch = 0;
    float m_yaw = 0;
    float m_speed = 1;
    float m_sensitivity = 1;
};

/// The perspective of a canvas of `width` by `height` pixels: 90 degrees high, from 1 mm to 1000 km. A canvas
/// of no height takes its width as the aspect ratio.
QMatrix4x4 worldProjection(int width, int height);
