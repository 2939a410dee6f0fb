/*
 * Draws points of one common size, each in its own colour, filled or as a ring. setPoints() splits
 * its input into three parallel lists, positions, colours and hollow flags, which must keep equal
 * lengths because one draw call reads the same count from each. draw() uploads the stale ones and
 * passes the viewport, from which the vertex shader works out each point's centre in window
 * pixels. The fragment shader cuts the hole around that centre.
 */
#include "processing/world/WPoints.h"

#include "widgets/Measures.h"

namespace {

// A hollow point discards the fragments near its centre. GLSL without a version line has no gl_PointCoord,
// so the centre is passed in window coordinates, which gl_FragCoord shares.
const char* const pointVertexShader = "uniform highp mat4 q_matrix;\n"
                                      "uniform highp vec4 q_viewport;\n"
                                      "attribute highp vec4 q_vertex;\n"
                                      "attribute float q_size;\n"
                                      "attribute highp vec4 q_color;\n"
                                      "attribute float q_hollow;\n"
                                      "varying highp vec4 v_color;\n"
                                      "varying highp vec2 v_centre;\n"
                                      "varying highp float v_hole;\n"
                                      "void main()\n"
                                      "{\n"
                                      "gl_Position = q_matrix * (q_vertex * vec4(1.0, -1.0, 1.0, 1.0));\n"
                                      "gl_PointSize = q_size;\n"
                                      "v_color = q_color;\n"
                                      "v_centre = q_viewport.xy\n"
                                      "    + (gl_Position.xy / gl_Position.w * 0.5 + 0.5) * q_viewport.zw;\n"
                                      "v_hole = q_hollow * (0.5 * q_size - max(1.0, 0.2 * q_size));\n"
                                      "}\n";

// v_hole is the radius of the hole. A hollow point of size 10 gets 0.5 × 10 - max(1, 0.2 × 10) =
// 3, which leaves a ring 2 pixels wide; one of size 1 gets -0.5 and stays filled. A filled point
// gets 0, and no distance is less than that. The fragments of a point come from one vertex, so the
// varyings are constant across it.
const char* const pointFragmentShader = "varying highp vec4 v_color;\n"
                                        "varying highp vec2 v_centre;\n"
                                        "varying highp float v_hole;\n"
                                        "void main()\n"
                                        "{\n"
                                        "if (distance(gl_FragCoord.xy, v_centre) < v_hole)\n"
                                        "    discard;\n"
                                        "gl_FragColor = v_color;\n"
                                        "}\n";

/// A ring stands out on the dark background and beside the filled points of every colour scheme.
const QVector4D hollowColor(1, 1, 1, 1);

} // namespace

WPoints::WPoints()
{
    build(pointVertexShader, pointFragmentShader);
}

void WPoints::locate()
{
    m_matrixLocation = m_program.uniformLocation("q_matrix");
    m_vertexLocation = m_program.attributeLocation("q_vertex");
    m_sizeLocation = m_program.attributeLocation("q_size");
    m_colorLocation = m_program.attributeLocation("q_color");
    m_viewportLocation = m_program.uniformLocation("q_viewport");
    m_hollowLocation = m_program.attributeLocation("q_hollow");
}

void WPoints::setPoints(const QVector<QVector3D>& positions, const QVector<QColor>& colors)
{
    m_positions = positions;
    // Points without a colour are dropped: 5 positions with 3 colours leave 3 points. Surplus
    // colours are ignored.
    if (colors.size() < m_positions.size())
        m_positions.resize(colors.size());
    m_colors.resize(m_positions.size());
    m_hollows.resize(m_positions.size());
    for (int i = 0; i < m_positions.size(); ++i) {
        // An invalid colour is the caller's sign for a ring.
        const bool hollow = !colors.at(i).isValid();
        m_colors[i] = hollow ? hollowColor : colorVector(colors.at(i));
        m_hollows[i] = hollow ? 1.0F : 0.0F;
    }
    m_positionBuffer.invalidate();
    m_colorBuffer.invalidate();
    m_hollowBuffer.invalidate();
}

void WPoints::setPointSize(quint8 size)
{
    const auto cap = quint8(3 * checkBoxHeight());
    // With a checkBoxHeight() of 13 the cap is 39, so 200 becomes 39, while 0 becomes 1.
    m_pointSize = std::max<quint8>(1, std::min(size, cap));
}

void WPoints::draw(const QMatrix4x4& matrix)
{
    // bindProgram() has to come before the OpenGL calls below, because on first use it also
    // initialises the OpenGL functions.
    if (!isVisible() || m_positions.isEmpty() || !bindProgram())
        return;
    m_program.setUniformValue(m_matrixLocation, matrix);
    GLint viewport[4] = {0, 0, 1, 1};
    // Read back from OpenGL because gl_FragCoord counts in the viewport's device pixels; with
    // logical widget sizes the centres would be off on a scaled screen.
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_program.setUniformValue(m_viewportLocation, QVector4D(float(viewport[0]), float(viewport[1]),
                                                            float(viewport[2]), float(viewport[3])));
    m_program.enableAttributeArray(m_vertexLocation);
    m_program.enableAttributeArray(m_colorLocation);
    m_program.enableAttributeArray(m_hollowLocation);
    // No array is enabled for the size, so this one value serves every vertex.
    m_program.setAttributeValue(m_sizeLocation, GLfloat(m_pointSize));
    if (m_colorLocation >= 0) {
        const void* colors =
            m_colorBuffer.bind(m_colors.constData(), int(m_colors.size() * sizeof(QVector4D)));
        glVertexAttribPointer(GLuint(m_colorLocation), 4, GL_FLOAT, GL_FALSE, 0, colors);
        m_colorBuffer.release();
    }
    if (m_hollowLocation >= 0) {
        const void* hollows =
            m_hollowBuffer.bind(m_hollows.constData(), int(m_hollows.size() * sizeof(float)));
        glVertexAttribPointer(GLuint(m_hollowLocation), 1, GL_FLOAT, GL_FALSE, 0, hollows);
        m_hollowBuffer.release();
    }
    drawVertices(GL_POINTS, m_positions, m_positionBuffer, m_vertexLocation);
    // Enabled arrays are state of the context, not of the program, so one left on would carry over
    // to the next drawable.
    m_program.disableAttributeArray(m_hollowLocation);
    m_program.disableAttributeArray(m_colorLocation);
    m_program.disableAttributeArray(m_vertexLocation);
    m_program.release();
}
