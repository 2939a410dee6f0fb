/*
 * Draws a box, rotated about the vertical through its position corner, as twelve edges and an
 * optional translucent face. setGeometry() works out the vertex lists and marks the buffers as
 * stale, and draw() goes through the lists with one program and two colours.
 */
#include "processing/world/WBox.h"

#include <QColor>

#include <cmath>

WBox::WBox()
{
    build(plainVertexShader, plainFragmentShader);
}

void WBox::locate()
{
    m_matrixLocation = m_program.uniformLocation("q_matrix");
    m_vertexLocation = m_program.attributeLocation("q_vertex");
    m_colorLocation = m_program.uniformLocation("q_color");
}

void WBox::setColor(const QColor& color)
{
    m_edgeColor = colorVector(color);
    // The face takes only the red, green and blue of the colour; its opacity is fixed at 0.2.
    m_faceColor = QVector4D(m_edgeColor.toVector3D(), 0.2f);
}

void WBox::setGeometry(float xSize, float ySize, float zSize, float xPosition, float yPosition,
                       float zPosition, float angle)
{
    const float a = angle * 3.1415927f / 180;
    const float cosA = std::cos(a);
    const float sinA = std::sin(a);
    const float x1 = xPosition;
    const float y1 = yPosition;
    const float x2 = xPosition + xSize;
    const float y2 = yPosition + ySize;
    const float z1 = zPosition;
    const float z2 = zPosition + zSize;
    // Rotates about (x1, y1), which therefore stays in place. With position (10, 20), sizes 4 by 2
    // and 90 degrees, corner (14, 20) moves to (10, 24) and (14, 22) to (8, 24).
    const auto corner = [&](float x, float y) {
        return QVector3D(x1 + cosA * (x - x1) - sinA * (y - y1), y1 + sinA * (x - x1) + cosA * (y - y1), 0);
    };
    const auto at = [](QVector3D point, float z) {
        point.setZ(z);
        return point;
    };
    const QVector3D c11 = corner(x1, y1);
    const QVector3D c21 = corner(x2, y1);
    const QVector3D c22 = corner(x2, y2);
    const QVector3D c12 = corner(x1, y2);

    m_lists[Near] = {at(c11, z1), at(c21, z1), at(c22, z1), at(c12, z1)};
    m_lists[Far] = {at(c11, z2), at(c21, z2), at(c22, z2), at(c12, z2)};
    // Pairs of ends for GL_LINES: four edges joining the two loops, which supply the other eight.
    m_lists[Edges] = {at(c11, z1), at(c11, z2), at(c21, z1), at(c21, z2),
                      at(c12, z1), at(c12, z2), at(c22, z1), at(c22, z2)};
    // The side along the rotated x edge at y1. The corners run round the rectangle because the fan
    // builds triangles 0-1-2 and 0-2-3 from them.
    m_lists[Face] = {at(c11, z1), at(c21, z1), at(c21, z2), at(c11, z2)};
    for (WVertexBuffer& buffer : m_buffers)
        buffer.invalidate();
}

void WBox::draw(const QMatrix4x4& matrix)
{
    if (!isVisible() || !bindProgram())
        return;
    m_program.setUniformValue(m_matrixLocation, matrix);
    m_program.enableAttributeArray(m_vertexLocation);
    m_program.setUniformValue(m_colorLocation, m_edgeColor);
    drawVertices(GL_LINE_LOOP, m_lists[Far], m_buffers[Far], m_vertexLocation);
    drawVertices(GL_LINE_LOOP, m_lists[Near], m_buffers[Near], m_vertexLocation);
    drawVertices(GL_LINES, m_lists[Edges], m_buffers[Edges], m_vertexLocation);
    // After the edges, so that they show through it.
    if (m_face) {
        m_program.setUniformValue(m_colorLocation, m_faceColor);
        drawVertices(GL_TRIANGLE_FAN, m_lists[Face], m_buffers[Face], m_vertexLocation);
    }
    m_program.disableAttributeArray(m_vertexLocation);
    m_program.release();
}
