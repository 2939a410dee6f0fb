#pragma once

#include "processing/world/WObject.h"

#include <QColor>

/// A cloud of round points, each in its own colour, all of one size in pixels.
class WPoints : public WObject
{
public:
    WPoints();

    void draw(const QMatrix4x4& matrix) override;

    /// One colour per position; positions beyond the last colour are left out.
    void setPoints(const QVector<QVector3D>& positions, const QVector<QColor>& colors);
    /// At least 1 pixel and at most three check-box heights, so that a point never hides the picture.
    void setPointSize(quint8 size);
    quint8 pointSize() const { return m_pointSize; }

    const QVector<QVector3D>& positions() const { return m_positions; }
    const QVector<QVector4D>& colors() const { return m_colors; }

private:
    void locate() override;

    int m_matrixLocation = -1;
    int m_vertexLocation = -1;
    int m_sizeLocation = -1;
    int m_colorLocation = -1;
    QVector<QVector3D> m_positions;
    QVector<QVector4D> m_colors;
    WVertexBuffer m_positionBuffer;
    WVertexBuffer m_colorBuffer;
    quint8 m_pointSize = 5;
};
