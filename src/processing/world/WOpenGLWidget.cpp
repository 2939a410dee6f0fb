/*
 * Runs the world's frame loop and feeds it from mouse and keyboard. A timer asks for repaints;
 * paintGL() joins projection and camera view into one matrix, hands it to each drawable, then lets
 * the held keys move the camera or go out as s_controls(). A mouse press activates input and a
 * release ends it, and both empty the held keys. Mouse moves turn the camera directly, between
 * frames.
 */
#include "processing/world/WOpenGLWidget.h"

#include "processing/world/WObject.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace {

// 1000 / 25 gives about 40 frames a second, which also paces flying and editing, as both advance
// once per frame.
constexpr int repaintIntervalMs = 25;
// Missing from the OpenGL ES names that Qt's functions are declared with.
constexpr GLenum lineSmooth = 0x0B20;
constexpr GLenum pointSmooth = 0x0B10;
constexpr GLenum programPointSize = 0x8642;

/// A mouse position in whole pixels, halves upwards.
QPoint pixel(const QPointF& position)
{
    return QPoint(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
}

} // namespace

WOpenGLWidget::WOpenGLWidget(QWidget* parent)
    : QOpenGLWidget(parent)
    , m_planePixmap(":/png/Plane.png")
    , m_cubePixmap(":/png/Cube.png")
    , m_activation(this)
    , m_modeLabel(new QLabel(this))
{
    qRegisterMetaType<WControls>();
    m_modeLabel->setPixmap(m_planePixmap);
    m_modeLabel->hide();
    setFocusPolicy(Qt::ClickFocus);
    // At 40 frames a second this flies 10 metres a second, or 20 with Shift.
    m_camera.setSpeed(0.25f);
    m_camera.setSensitivity(0.25f);
}

WOpenGLWidget::~WOpenGLWidget() = default;

void WOpenGLWidget::addObject(WObject* object)
{
    Q_CHECK_PTR(object);
    m_objects.removeAll(object);
    m_objects.append(object);
}

void WOpenGLWidget::removeObject(WObject* object)
{
    Q_CHECK_PTR(object);
    m_objects.removeAll(object);
}

void WOpenGLWidget::mousePressEvent(QMouseEvent* event)
{
    m_keys.clear();
    m_activation.setActive(true);
    m_modeLabel->setPixmap(m_keys.scopeMode() ? m_cubePixmap : m_planePixmap);
    m_modeLabel->show();
    const QPoint position = pixel(event->localPos());
    m_lastX = position.x();
    m_lastY = position.y();
    event->accept();
}

void WOpenGLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // keyReleaseEvent() ignores a key let go after this, so one left in the set would go on
    // counting as held.
    m_keys.clear();
    m_activation.setActive(false);
    m_modeLabel->hide();
    event->accept();
}

void WOpenGLWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_activation.isActive()) {
        const QPoint position = pixel(event->localPos());
        // 40 pixels to the right give -40 × 0.25 = -10 degrees of yaw, which turns the view right.
        // Moving down raises the pitch, which looks down.
        m_camera.turnYaw(float(m_lastX - position.x()));
        m_camera.turnPitch(float(position.y() - m_lastY));
        m_lastX = position.x();
        m_lastY = position.y();
    }
    event->accept();
}

void WOpenGLWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_activation.isActive())
        m_keys.press(event->key());
    event->accept();
}

void WOpenGLWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (m_activation.isActive())
        m_keys.release(event->key());
    event->accept();
}

void WOpenGLWidget::initializeGL()
{
    initializeOpenGLFunctions();
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0.33f, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(lineSmooth);
    glEnable(pointSmooth);
    // Without this, desktop OpenGL ignores the gl_PointSize that the point shader writes.
    glEnable(programPointSize);
    // A new context (the widget moved to another window) must not start a second timer.
    if (!m_repaintTimer) {
        m_repaintTimer = new QTimer(this);
        m_repaintTimer->setTimerType(Qt::CoarseTimer);
        connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        m_repaintTimer->start(repaintIntervalMs);
    }
}

void WOpenGLWidget::resizeGL(int width, int height)
{
    const qreal ratio = devicePixelRatioF();
    // The sizes come in logical pixels and the viewport needs device pixels: 801 at ratio 1.5
    // gives 1202.
    glViewport(0, 0, int(std::lround(width * ratio)), int(std::lround(height * ratio)));
    m_projection = worldProjection(width, height);
}

void WOpenGLWidget::paintGL()
{
    m_worldMatrix = m_projection * m_camera.viewMatrix();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (WObject* object : qAsConst(m_objects))
        object->draw(m_worldMatrix);
    processKeys();
}

void WOpenGLWidget::processKeys()
{
    // The steps are a local copy, so a receiver that changes the mode does not disturb this loop.
    const QVector<WControls> controls = m_keys.step(m_camera);
    for (const WControls& control : controls)
        emit s_controls(control);
}
