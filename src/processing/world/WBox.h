#pragma once

#include "processing/world/WObject.h"

class QColor;

/// A box turned about a vertical axis through its origin corner, drawn as its twelve edges and, when asked,
/// one translucent face: the side through the origin corner along the box's own x direction.
class WBox : public WObject
{
public:
    WBox();

    void draw(const QMatrix4x4& matrix) override;

    /// Edges in `color`; the face in the same colour at alpha 0.2, so what lies behind it stays visible.
    void setColor(const QColor& color);
    void setFace(bool face) { m_face = face; }

    /// Sizes and position in metres; `angle` in degrees, counter-clockwise about the origin corner
    /// (`xPosition`, `yPosition`).
    void setGeometry(float xSize, float ySize, float zSize, float xPosition, float yPosition, float zPosition,
                     float angle);

    /// The corners at zPosition + zSize, in the order of the near loop.
    const QVector<QVector3D>& farLoop() const { return m_lists[Far]; }
    /// The corners at zPosition, starting at the origin corner and going round the box.
    const QVector<QVector3D>& nearLoop() const { return m_lists[Near]; }
    /// The four vertical edges, as pairs of end points.
    const QVector<QVector3D>& edges() const { return m_lists[Edges]; }
    const QVector<QVector3D>& face() const { return m_lists[Face]; }
    QVector4D edgeColor() const { return m_edgeColor; }
    QVector4D faceColor() const { return m_faceColor; }

private:
    enum List { Far, Near, Edges, Face, ListCount };

    void locate() override;

    int m_matrixLocation = -1;
    int m_vertexLocation = -1;
    int m_colorLocation = -1;
    QVector<QVector3D> m_lists[ListCount];
    WVertexBuffer m_buffers[ListCount];
    QVector4D m_edgeColor;
    QVector4D m_faceColor;
    bool m_face = false;
};
