#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QVector3D>
#include <QVector4D>
#include <QVector>

#include <memory>

class QColor;
class QMatrix4x4;

/// `color` as four floats from 0 to 1, in the order red, green, blue, alpha.
QVector4D colorVector(const QColor& color);

/// A vertex list kept on the graphics card. It is sent again on the first draw after it changed, so the
/// geometry can be set while no OpenGL context is current.
class WVertexBuffer
{
public:
    void invalidate() { m_stale = true; }

    /// Binds the buffer holding `bytes` of `data` and returns the pointer to pass to OpenGL: null for the
    /// bound buffer, or `data` itself when the card gives no buffer.
    const void* bind(const void* data, int bytes);
    void release();

private:
    QOpenGLBuffer m_buffer{QOpenGLBuffer::VertexBuffer};
    bool m_stale = true;
};

/// A thing drawn in the 3-D world with its own GLSL program, every frame, with the world matrix of the frame.
///
/// Its program is built as soon as an OpenGL context is current: at construction when the owner has made the
/// world's context current, otherwise at its first draw. Without a context it draws nothing and never calls
/// OpenGL, so a machine without usable OpenGL loses the 3-D picture and nothing else. Geometry setters need
/// no context. Deleting a drawable while the world's context is current frees its card memory at once.
class WObject : protected QOpenGLFunctions
{
public:
    WObject();
    virtual ~WObject();
    Q_DISABLE_COPY_MOVE(WObject)

    /// Draws with `matrix` (projection × view) unless hidden; needs the world's context current.
    virtual void draw(const QMatrix4x4& matrix) = 0;

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

protected:
    /// The vertex shaders negate world y before `q_matrix`, into the frame of the camera.
    static const char* const plainVertexShader;
    static const char* const plainFragmentShader;

    /// Call at the end of the constructor of the concrete kind: builds the program if a context is current.
    void build(const char* vertexSource, const char* fragmentSource);
    /// Builds the program if it is not yet built and a context is current, then binds it. False: draw
    /// nothing.
    bool bindProgram();
    /// Looks up the locations in the linked program.
    virtual void locate() = 0;

    /// Draws `vertices` with `mode`, three floats a vertex, through `buffer` at the attribute `location`.
    void drawVertices(GLenum mode, const QVector<QVector3D>& vertices, WVertexBuffer& buffer, int location);

    QOpenGLShaderProgram m_program;

private:
    bool tryBuild();

    const char* m_vertexSource = nullptr;
    const char* m_fragmentSource = nullptr;
    std::unique_ptr<QOpenGLShader> m_vertexShader;
    std::unique_ptr<QOpenGLShader> m_fragmentShader;
    bool m_visible = true;
    bool m_built = false;
};
