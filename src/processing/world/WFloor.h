#pragma once

#include "processing/world/WObject.h"

class QColor;

/// A grid of lines in a horizontal plane, drawn under the data to show where the ground is.
class WFloor : public WObject
{
public:
    WFloor();

    void draw(const QMatrix4x4& matrix) override;

    void setColor(const QColor& color);

    /// Lines every `step` metres from minX + step and minY + step, up to the maximum, at depth `z`. No line
    /// on the minimum edges; one on a maximum edge only where the steps reach it exactly. Bounds that are not
    /// finite or a step that is not positive give no lines; a direction ends where the step is too small to
    /// advance a coordinate in single precision.
    void setGeometry(float minX, float maxX, float minY, float maxY, float z, float step);

    /// The end points of the lines, two by two.
    const QVector<QVector3D>& lines() const { return m_lines; }
    QVector4D color() const { return m_color; }

private:
    void locate() override;

    int m_matrixLocation = -1;
    int m_vertexLocation = -1;
    int m_colorLocation = -1;
    QVector<QVector3D> m_lines;
    WVertexBuffer m_buffer;
    QVector4D m_color;
};
