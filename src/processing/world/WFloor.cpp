/*
 * Computes grid lines as pairs of end points and draws them in one colour. setGeometry() only
 * fills the list and marks the buffer stale, so it works without an OpenGL context. The next
 * draw() that can bind the program uploads the list.
 */
#include "processing/world/WFloor.h"

#include <QColor>

#include <cmath>

WFloor::WFloor()
{
    build(plainVertexShader, plainFragmentShader);
}

void WFloor::locate()
{
    m_matrixLocation = m_program.uniformLocation("q_matrix");
    m_vertexLocation = m_program.attributeLocation("q_vertex");
    m_colorLocation = m_program.uniformLocation("q_color");
}

void WFloor::setColor(const QColor& color)
{
    m_color = colorVector(color);
}

void WFloor::setGeometry(float minX, float maxX, float minY, float maxY, float z, float step)
{
    // Cleared before the checks, so bounds that are refused leave an empty grid instead of the
    // former one.
    m_lines.clear();
    m_buffer.invalidate();
    const bool finite = std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) &&
                        std::isfinite(maxY) && std::isfinite(z) && std::isfinite(step);
    if (!finite || !(step > 0))
        return;
    // The sums are repeated single-precision additions, as the grid has always been drawn.
    for (float x = minX + step; x <= maxX;) {
        m_lines.append(QVector3D(x, minY, z));
        m_lines.append(QVector3D(x, maxY, z));
        const float next = x + step;
        // At x = 16777216 with step 1 the float sum rounds back to x. Without this test the loop
        // would then never end.
        if (!(next > x))
            break;
        x = next;
    }
    for (float y = minY + step; y <= maxY;) {
        m_lines.append(QVector3D(minX, y, z));
        m_lines.append(QVector3D(maxX, y, z));
        const float next = y + step;
        if (!(next > y))
            break;
        y = next;
    }
}

void WFloor::draw(const QMatrix4x4& matrix)
{
    if (!isVisible() || !bindProgram())
        return;
    m_program.setUniformValue(m_matrixLocation, matrix);
    m_program.enableAttributeArray(m_vertexLocation);
    m_program.setUniformValue(m_colorLocation, m_color);
    drawVertices(GL_LINES, m_lines, m_buffer, m_vertexLocation);
    m_program.disableAttributeArray(m_vertexLocation);
    m_program.release();
}
