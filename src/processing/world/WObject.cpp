/*
 * Gives drawables their shared machinery: a shader program built when a context allows it, vertex
 * buffers uploaded on demand and one routine that draws a vertex list. build() stores the sources
 * and tries at once; bindProgram() tries again at each draw until a context is current.
 * drawVertices() relies on its caller having bound the program and enabled the attribute array.
 */
#include "processing/world/WObject.h"

#include <QColor>
#include <QMatrix4x4>
#include <QOpenGLContext>

const char* const WObject::plainVertexShader =
    "uniform highp mat4 q_matrix;\n"
    "attribute highp vec4 q_vertex;\n"
    "void main()\n"
    "{\n"
    "gl_Position = q_matrix * (q_vertex * vec4(1.0, -1.0, 1.0, 1.0));\n"
    "}\n";

const char* const WObject::plainFragmentShader = "uniform highp vec4 q_color;\n"
                                                 "void main()\n"
                                                 "{\n"
                                                 "gl_FragColor = q_color;\n"
                                                 "}\n";

QVector4D colorVector(const QColor& color)
{
    return QVector4D(float(color.red()) / 255, float(color.green()) / 255, float(color.blue()) / 255,
                     float(color.alpha()) / 255);
}

const void* WVertexBuffer::bind(const void* data, int bytes)
{
    if (!m_buffer.isCreated() && !m_buffer.create())
        return data;
    m_buffer.bind();
    // Only a stale buffer is uploaded, so a list changed without invalidate() would go on drawing
    // its old data.
    if (m_stale) {
        m_buffer.allocate(data, bytes);
        m_stale = false;
    }
    return nullptr;
}

void WVertexBuffer::release()
{
    if (m_buffer.isCreated())
        m_buffer.release();
}

WObject::WObject() = default;

WObject::~WObject() = default;

void WObject::build(const char* vertexSource, const char* fragmentSource)
{
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    tryBuild();
}

bool WObject::tryBuild()
{
    if (m_built)
        return true;
    if (!QOpenGLContext::currentContext() || !m_vertexSource)
        return false;
    initializeOpenGLFunctions();
    // A shader that does not build leaves its locations at -1, and OpenGL ignores what is set there.
    m_vertexShader = std::make_unique<QOpenGLShader>(QOpenGLShader::Vertex);
    m_vertexShader->compileSourceCode(m_vertexSource);
    m_program.addShader(m_vertexShader.get());
    m_fragmentShader = std::make_unique<QOpenGLShader>(QOpenGLShader::Fragment);
    m_fragmentShader->compileSourceCode(m_fragmentSource);
    m_program.addShader(m_fragmentShader.get());
    m_program.link();
    // Locations exist only after linking. This virtual call is why build() belongs in the concrete
    // constructor: in the base constructor locate() would still be pure.
    locate();
    // Set even when compiling or linking failed, so a bad shader is not compiled again each frame.
    m_built = true;
    return true;
}

bool WObject::bindProgram()
{
    return tryBuild() && m_program.bind();
}

void WObject::drawVertices(GLenum mode, const QVector<QVector3D>& vertices, WVertexBuffer& buffer,
                           int location)
{
    if (vertices.isEmpty())
        return;
    const void* pointer = buffer.bind(vertices.constData(), int(vertices.size() * sizeof(QVector3D)));
    // The call records the buffer bound at this moment, so it must stand between bind() and
    // release().
    if (location >= 0)
        glVertexAttribPointer(GLuint(location), 3, GL_FLOAT, GL_FALSE, 0, pointer);
    glDrawArrays(mode, 0, GLsizei(vertices.size()));
    buffer.release();
}
