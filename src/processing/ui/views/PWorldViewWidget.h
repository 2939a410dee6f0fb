#pragma once

#include "processing/data/PScope.h"
#include "processing/ui/views/PViewWidget.h"
#include "processing/world/WControls.h"
#include "ui_PWorldViewWidget.h"

#include <QVector3D>

#include <memory>
#include <optional>

class WAxes;
class WBox;
class WFloor;
class WOpenGLWidget;
class WPoints;

/// The World tab: the project in 3-D. The foci of the lines in their colours (those outside the scope
/// apart), the bounds as a grey box over a grey floor grid, the electrodes as dark grey points, the scope as
/// a yellow box and the scope being edited as a green one. In fly mode the operator flies through it; in
/// scope mode the keys move, resize, rotate and turn the green box, Return asks for it as the new scope and
/// Escape drops it.
///
/// Its first show creates the drawables and starts the window's flow of data, so it emits s_shown() on every
/// show; only the first one is heard. Without usable OpenGL the picture stays blank and all else works.
class PWorldViewWidget : public PViewWidget, private Ui::PWorldViewWidget
{
    Q_OBJECT

public:
    explicit PWorldViewWidget(QWidget* parent = nullptr);
    ~PWorldViewWidget() override;

    void setData(PData data) override;

    WOpenGLWidget* world() const { return m_world; }
    const PScope& editedScope() const { return m_editedScope; }
    /// Null until the first show has been handled.
    const WPoints* insidePoints() const { return m_insidePoints.get(); }
    const WPoints* outsidePoints() const { return m_outsidePoints.get(); }
    const WPoints* electrodePoints() const { return m_electrodePoints.get(); }
    const WBox* boundsBox() const { return m_boundsBox.get(); }
    const WFloor* floor() const { return m_floor.get(); }
    const WBox* scopeBox() const { return m_scopeBox.get(); }
    const WBox* editedBox() const { return m_editedBox.get(); }

signals:
    void s_shown();

protected:
    /// Makes the points one pixel larger or smaller.
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createObjects();
    void on_controls(WControls controls);
    void updateBounds(const PBounds& bounds);
    void updateScope(const PScope& scope);
    void updatePoints(const PData& data);
    void updateElectrodes(const PData& data);

    std::optional<QVector3D> m_initialCameraPosition;
    float m_speedUnit = 0.001f; // m per slider step
    PScope m_scope;
    PScope m_editedScope;
    WOpenGLWidget* m_world;
    std::unique_ptr<WAxes> m_axes;
    std::unique_ptr<WBox> m_boundsBox;
    std::unique_ptr<WFloor> m_floor;
    std::unique_ptr<WPoints> m_insidePoints;
    std::unique_ptr<WPoints> m_outsidePoints;
    std::unique_ptr<WPoints> m_electrodePoints;
    std::unique_ptr<WBox> m_scopeBox;
    std::unique_ptr<WBox> m_editedBox;
};
