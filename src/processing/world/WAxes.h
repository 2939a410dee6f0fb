#pragma once

#include "processing/world/WObject.h"

/// The three unit axes from the origin: x red, y green, z blue.
class WAxes : public WObject
{
public:
    WAxes();

    void draw(const QMatrix4x4& matrix) override;

private:
    void locate() override;

    int m_matrixLocation = -1;
    int m_vertexLocation = -1;
    int m_colorLocation = -1;
    QVector<QVector3D> m_axes[3];
    WVertexBuffer m_buffers[3];
};
