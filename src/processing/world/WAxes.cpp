/*
 * Draws three fixed lines with one program, changing only the colour uniform between them. The
 * vertices never change after construction, so no buffer is ever invalidated.
 */
#include "processing/world/WAxes.h"

WAxes::WAxes()
    : m_axes{{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {0, 0, 1}}}
{
    build(plainVertexShader, plainFragmentShader);
}

void WAxes::locate()
{
    // The names have to match those in the plain shaders; an unknown name gives -1.
    m_matrixLocation = m_program.uniformLocation("q_matrix");
    m_vertexLocation = m_program.attributeLocation("q_vertex");
    m_colorLocation = m_program.uniformLocation("q_color");
}

void WAxes::draw(const QMatrix4x4& matrix)
{
    // Uniforms can be set only while the program is bound.
    if (!isVisible() || !bindProgram())
        return;
    static const QVector4D colors[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    m_program.setUniformValue(m_matrixLocation, matrix);
    m_program.enableAttributeArray(m_vertexLocation);
    for (int axis = 0; axis < 3; ++axis) {
        m_program.setUniformValue(m_colorLocation, colors[axis]);
        drawVertices(GL_LINES, m_axes[axis], m_buffers[axis], m_vertexLocation);
    }
    m_program.disableAttributeArray(m_vertexLocation);
    m_program.release();
}
