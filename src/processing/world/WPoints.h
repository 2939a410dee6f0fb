#pragma once

#include "processing/world/WObject.h"

#include <QColor>

/// A cloud of round points, each in its own colour, all of one size in pixels. A point given no colour (an
/// invalid one: its value was not measured) is a hollow white ring.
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
    /// Per point, 1 for a hollow ring and 0 for a filled point.
    const QVector<float>& hollows() const { return m_hollows; }

private:
    void locate() override;

    int m_matrixLocation = -1;
    int m_vertexLocation = -1;
    int m_sizeLocation = -1;
    int m_colorLocation = -1;
    int m_viewportLocation = -1;
    int m_hollowLocation = -1;
    QVector<QVector3D> m_positions;
    QVector<QVector4D> m_colors;
    QVector<float> m_hollows;
    WVertexBuffer m_positionBuffer;
    WVertexBuffer m_colorBuffer;
    WVertexBuffer m_hollowBuffer;
    quint8 m_pointSize = 5;
};
