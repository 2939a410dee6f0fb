#pragma once

#include "processing/world/WActivation.h"
#include "processing/world/WCamera.h"
#include "processing/world/WControls.h"
#include "processing/world/WKeys.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QVector>

class QLabel;
class QTimer;
class WObject;

/// The canvas of the 3-D world: draws the drawables its owner adds, in the order added, every 25 ms through a
/// perspective camera.
///
/// Keys and mouse act only while a mouse button is held down in it, so that keys typed elsewhere never move
/// the picture. In fly mode the mouse turns the camera and W/S, A/D, Q/Z fly it (Shift: twice as fast). In
/// scope mode it changes nothing itself: each frame it hands the owner one scope step through s_controls(),
/// from inside the repaint. The drawables stay the owner's; one that is deleted must be removed first.
///
/// The owner creates and deletes drawables between makeCurrent() and doneCurrent(), so that their programs
/// are built and freed at once. Where OpenGL is not usable the widget stays blank, those calls do nothing and
/// the drawables never touch OpenGL; the rest of the window works on.
class WOpenGLWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit WOpenGLWidget(QWidget* parent = nullptr);
    ~WOpenGLWidget() override;

    /// Appends `object` to the drawn list; one already in it moves to the end.
    void addObject(WObject* object);
    void removeObject(WObject* object);

    void setCameraSpeed(float speed) { m_camera.setSpeed(speed); }
    float cameraSpeed() const { return m_camera.speed(); }
    /// Puts the eye at `position` of the display frame, that is at world (x, −y, z), looking straight ahead.
    void setCameraPosition(const QVector3D& position) { m_camera.setPosition(position); }
    const WCamera& camera() const { return m_camera; }

    /// Takes effect from the next frame; the icon follows at the next mouse press.
    void setScopeMode(bool scopeMode) { m_keys.setScopeMode(scopeMode); }

signals:
    void s_controls(WControls controls);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    /// The keys' work of one frame, after drawing, so that it shows in the next frame.
    void processKeys();

    QPixmap m_planePixmap;
    QPixmap m_cubePixmap;
    QMatrix4x4 m_worldMatrix;
    QMatrix4x4 m_projection;
    int m_lastX = 0;
    int m_lastY = 0;
    QVector<WObject*> m_objects;
    WCamera m_camera;
    WKeys m_keys;
    WActivation m_activation;
    QLabel* m_modeLabel;
    QTimer* m_repaintTimer = nullptr;
};
