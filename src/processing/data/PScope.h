#pragma once

#include "core/storage/LongTerm.h"

#include <QPolygonF>
#include <QVector3D>

#include <cfloat>

/// The box that selects the lines being worked on: a rectangle in the x-y plane, turned counter-clockwise by
/// an angle about one corner (the origin), over a z interval. Lengths in metres, the angle in degrees.
class PScope : public Persistent
{
public:
    float xSize() const { return m_xSize; }
    float ySize() const { return m_ySize; }
    float zSize() const { return m_zSize; }
    float xPosition() const { return m_xPosition; }
    float yPosition() const { return m_yPosition; }
    float zPosition() const { return m_zPosition; }
    float angle() const { return m_angle; }

    void setXSize(float xSize);
    void setYSize(float ySize);
    void setZSize(float zSize);
    void setXPosition(float xPosition);
    void setYPosition(float yPosition);
    void setZPosition(float zPosition) { m_zPosition = zPosition; }
    /// Clamped to [-180, 180].
    void setAngle(float angle);

    /// Whether any of the seven values differs by more than a millimetre (or a thousandth of a degree).
    bool differs(const PScope& other) const;

    /// Both ends of the z interval belong to the box.
    bool contains(const QVector3D& point) const;

    /// Turns the box's own axes by 90 degrees; the box covers the same rectangle afterwards.
    void turn(bool clockwise);

    /// Turns (x, y) in place about (cx, cy), counter-clockwise.
    static void rotatePoint(float& x, float& y, float cx, float cy, float angleDegrees);

    /// The four corners, from the origin counter-clockwise in the box's own frame; empty until a value is
    /// set.
    const QPolygonF& footprint() const { return m_footprint; }

protected:
    void listMembers(MemberMap& map) override;
    void postLoad() override { rebuildFootprint(); }

private:
    void rebuildFootprint();

    float m_xSize = -1;
    float m_ySize = -1;
    float m_zSize = -1;
    float m_xPosition = FLT_MAX;
    float m_yPosition = FLT_MAX;
    float m_zPosition = FLT_MAX;
    float m_angle = FLT_MAX;
    QPolygonF m_footprint;
};
