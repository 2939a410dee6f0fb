#include "processing/world/WPoints.h"

#include "widgets/Measures.h"

namespace {

const char* const pointVertexShader = "uniform highp mat4 q_matrix;\n"
                                      "attribute highp vec4 q_vertex;\n"
                                      "attribute float q_size;\n"
                                      "attribute highp vec4 q_color;\n"
                                      "varying highp vec4 v_color;\n"
                                      "void main()\n"
                                      "{\n"
                                      "gl_Position = q_matrix * (q_vertex * vec4(1.0, -1.0, 1.0, 1.0));\n"
                                      "gl_PointSize = q_size;\n"
                                      "v_color = q_color;\n"
                                      "}\n";

const char* const pointFragmentShader = "varying highp vec4 v_color;\n"
                                        "void main()\n"
                                        "{\n"
                                        "gl_FragColor = v_color;\n"
                                        "}\n";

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
}

void WPoints::setPoints(const QVector<QVector3D>& positions, const QVector<QColor>& colors)
{
    m_positions = positions;
    if (colors.size() < m_positions.size())
        m_positions.resize(colors.size());
    m_colors.resize(m_positions.size());
    for (int i = 0; i < m_positions.size(); ++i)
        m_colors[i] = colorVector(colors.at(i));
    m_positionBuffer.invalidate();
    m_colorBuffer.invalidate();
}

void WPoints::setPointSize(quint8 size)
{
    const auto cap = quint8(3 * checkBoxHeight());
    m_pointSize = std::max<quint8>(1, std::min(size, cap));
}

void WPoints::draw(const QMatrix4x4& matrix)
{
    if (!isVisible() || m_positions.isEmpty() || !bindProgram())
        return;
    m_program.setUniformValue(m_matrixLocation, matrix);
    m_program.enableAttributeArray(m_vertexLocation);
    m_program.enableAttributeArray(m_colorLocation);
    m_program.setAttributeValue(m_sizeLocation, GLfloat(m_pointSize));
    if (m_colorLocation >= 0) {
        const void* colors =
            m_colorBuffer.bind(m_colors.constData(), int(m_colors.size() * sizeof(QVector4D)));
        glVertexAttribPointer(GLuint(m_colorLocation), 4, GL_FLOAT, GL_FALSE, 0, colors);
        m_colorBuffer.release();
    }
    drawVertices(GL_POINTS, m_positions, m_positionBuffer, m_vertexLocation);
    m_program.disableAttributeArray(m_colorLocation);
    m_program.disableAttributeArray(m_vertexLocation);
    m_program.release();
}
