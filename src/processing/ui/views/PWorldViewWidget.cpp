/*
 * Shows the project in a 3-D world widget and lets the operator edit the scope there. The
 * drawables are created after the first show, not in the constructor, so code that can run earlier
 * checks them for null. Each setData() then refreshes bounds, scope, points and electrodes.
 * Editing works on a copy, m_editedScope: the controls change it, accepting emits it as a request,
 * and the resulting scope returns through setData(), which overwrites both copies. The destructor
 * takes the drawables out of the world and frees them while its context is current.
 */
#include "processing/ui/views/PWorldViewWidget.h"

#include "processing/world/WAxes.h"
#include "processing/world/WBox.h"
#include "processing/world/WFloor.h"
#include "processing/world/WOpenGLWidget.h"
#include "processing/world/WPoints.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QWheelEvent>

#include <algorithm>

namespace {

// WBox takes the three sizes before the position, all as plain floats, so a swapped order would
// still compile. Keeping the call here gives the scope box and the edited box the same mapping.
void placeBox(WBox& box, const PScope& scope)
{
    box.setGeometry(scope.xSize(), scope.ySize(), scope.zSize(), scope.xPosition(), scope.yPosition(),
                    scope.zPosition(), scope.angle());
}

} // namespace

PWorldViewWidget::PWorldViewWidget(QWidget* parent)
    : PViewWidget(parent)
    , m_world(new WOpenGLWidget) // The layout gives it a parent.
{
    setupUi(this);
    setFramed(m_frame1, true);
    setFramed(m_frame2, true);
    m_layout->addWidget(m_world);

    // The start position is unknown until the first data has come; until then the button does
    // nothing.
    connect(m_returnPushButton, &QPushButton::clicked, this, [this] {
        if (m_initialCameraPosition)
            m_world->setCameraPosition(*m_initialCameraPosition);
    });
    // The slider counts steps, and m_speedUnit scales them to the extent of the data.
    connect(m_speedHorizontalSlider, &QSlider::valueChanged, this,
            [this](int value) { m_world->setCameraSpeed(float(value) * m_speedUnit); });
    connect(m_flyRadioButton, &QRadioButton::clicked, this, [this](bool checked) {
        if (checked)
            m_world->setScopeMode(false);
    });
    connect(m_scopeRadioButton, &QRadioButton::clicked, this, [this](bool checked) {
        if (checked)
            m_world->setScopeMode(true);
    });
    // A click before the first show finds no drawable; createObjects() reads the state of the box
    // when it makes the points.
    connect(m_outsideCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_outsidePoints)
            m_outsidePoints->setVisible(checked);
    });
    connect(m_boundsCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        // Box and floor are created together, so one null check covers both.
        if (m_boundsBox) {
            m_boundsBox->setVisible(checked);
            m_floor->setVisible(checked);
        }
    });
    connect(m_electrodesCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_electrodePoints)
            m_electrodePoints->setVisible(checked);
    });
    connectHelp(m_helpToolButton, this);
    connect(m_world, &WOpenGLWidget::s_controls, this, &PWorldViewWidget::on_controls, Qt::DirectConnection);
    // Queued, so that the show event is done before the drawables and the first data come.
    connect(this, &PWorldViewWidget::s_shown, this, &PWorldViewWidget::createObjects, Qt::QueuedConnection);
}

PWorldViewWidget::~PWorldViewWidget()
{
    // Their card memory goes with the world's context.
    m_world->makeCurrent();
    // The world gets these as raw pointers, so each is taken out before it is destroyed. They are
    // all null if the view was never shown.
    for (WObject* object : std::initializer_list<WObject*>{
             m_axes.get(), m_boundsBox.get(), m_floor.get(), m_insidePoints.get(), m_outsidePoints.get(),
             m_electrodePoints.get(), m_scopeBox.get(), m_editedBox.get()}) {
        if (object)
            m_world->removeObject(object);
    }
    // Reset by hand because members are otherwise destroyed after this body, when the context is
    // no longer current. The world itself is a child widget and still exists here.
    m_axes.reset();
    m_boundsBox.reset();
    m_floor.reset();
    m_insidePoints.reset();
    m_outsidePoints.reset();
    m_electrodePoints.reset();
    m_scopeBox.reset();
    m_editedBox.reset();
    m_world->doneCurrent();
}

void PWorldViewWidget::showEvent(QShowEvent* event)
{
    PViewWidget::showEvent(event);
    emit s_shown();
}

void PWorldViewWidget::createObjects()
{
    // Only the first show counts, for the window too; what this emission queued still comes.
    disconnect(this, &PWorldViewWidget::s_shown, nullptr, nullptr);

    m_world->makeCurrent(); // so that the programs are built now; nothing happens without OpenGL
    // m_axes also serves setData() as the sign that all the drawables exist, so they have to be
    // created together.
    m_axes = std::make_unique<WAxes>();
    m_boundsBox = std::make_unique<WBox>();
    m_boundsBox->setColor(Qt::gray);
    m_floor = std::make_unique<WFloor>();
    m_floor->setColor(Qt::gray);
    m_insidePoints = std::make_unique<WPoints>();
    m_outsidePoints = std::make_unique<WPoints>();
    m_outsidePoints->setVisible(m_outsideCheckBox->isChecked());
    m_electrodePoints = std::make_unique<WPoints>();
    m_electrodePoints->setVisible(m_electrodesCheckBox->isChecked());
    m_scopeBox = std::make_unique<WBox>();
    m_scopeBox->setColor(Qt::yellow);
    m_scopeBox->setFace(true);
    m_editedBox = std::make_unique<WBox>();
    m_editedBox->setColor(Qt::green);
    m_editedBox->setFace(true);
    m_world->doneCurrent();

    for (WObject* object : std::initializer_list<WObject*>{
             m_axes.get(), m_boundsBox.get(), m_floor.get(), m_insidePoints.get(), m_outsidePoints.get(),
             m_electrodePoints.get(), m_scopeBox.get(), m_editedBox.get()})
        m_world->addObject(object);
}

void PWorldViewWidget::setData(PData data)
{
    if (!m_axes)
        return; // no drawable before the first show; the window sends nothing before it either
    const PBounds& bounds = data.bounds();
    // Done for the first delivery only, so that later edits do not throw the operator's camera
    // back to the start. With minY 10 and depths from 0 to 20, the stored y is -10 + 40 = 30,
    // which puts the eye at world y -30.
    if (!m_initialCameraPosition) {
        // In front of the near edge of the data, looking along +y: the eye's world y is minY - 2 × depth.
        m_initialCameraPosition = QVector3D((bounds.minX() + bounds.maxX()) * 0.5f,
                                            -bounds.minY() + 2 * (bounds.maxZ() - bounds.minZ()),
                                            (bounds.minZ() + bounds.maxZ()) * 0.5f);
        // A thousandth of the longer horizontal side: data 200 m by 50 m gives 0.2 m per slider
        // step.
        m_speedUnit = std::max(bounds.maxY() - bounds.minY(), bounds.maxX() - bounds.minX()) / 1000;
        m_world->setCameraPosition(*m_initialCameraPosition);
        // The slider may have been moved while the default unit was in force, so the speed is set
        // again with the new unit.
        m_world->setCameraSpeed(float(m_speedHorizontalSlider->value()) * m_speedUnit);
    }
    updateBounds(bounds);
    updateScope(data.scope());
    updatePoints(data);
    updateElectrodes(data);
}

void PWorldViewWidget::updateBounds(const PBounds& bounds)
{
    // The box takes sizes and a corner, the floor takes minima and maxima. The angle is 0 because
    // the bounds lie parallel to the axes.
    m_boundsBox->setGeometry(bounds.maxX() - bounds.minX(), bounds.maxY() - bounds.minY(),
                             bounds.maxZ() - bounds.minZ(), bounds.minX(), bounds.minY(), bounds.minZ(), 0);
    // A tenth of the shorter side, used in both directions so that the cells are square: 200 m by
    // 50 m gives min(20, 5) = 5 m.
    const float step = std::min((bounds.maxX() - bounds.minX()) / 10, (bounds.maxY() - bounds.minY()) / 10);
    m_floor->setGeometry(bounds.minX(), bounds.maxX(), bounds.minY(), bounds.maxY(), bounds.minZ(), step);
}

void PWorldViewWidget::updateScope(const PScope& scope)
{
    // m_scope is the reference that on_controls() compares with and goes back to when an edit is
    // discarded.
    m_scope = scope;
    placeBox(*m_scopeBox, scope);
    m_editedScope = scope; // an edit in progress is dropped
    placeBox(*m_editedBox, scope);
}

void PWorldViewWidget::updatePoints(const PData& data)
{
    QVector<QVector3D> inside;
    QVector<QColor> insideColors;
    QVector<QVector3D> outside;
    QVector<QColor> outsideColors;
    // Points and colours are parallel lists, so both get an entry for each line. An inactive or
    // disabled line goes into neither pair, even if it lies inside the scope.
    for (const PLine& line : data.lxLines()) {
        if (!line.isActive() || !line.isEnabled())
            continue;
        if (line.isInside()) {
            inside << line.focus();
            insideColors << line.color();
        } else {
            outside << line.focus();
            outsideColors << line.color();
        }
    }
    m_insidePoints->setPoints(inside, insideColors);
    m_outsidePoints->setPoints(outside, outsideColors);
}

void PWorldViewWidget::updateElectrodes(const PData& data)
{
    QVector<QVector3D> positions;
    // Flattens arrangements, hubs and electrodes into one list; two hubs with 24 electrodes each
    // add 48 points.
    for (const PArrangement& arrangement : data.axArrangements()) {
        for (const auto& electrodes : arrangement.hubsElectrodesPositions()) {
            for (const QVector3D& position : electrodes)
                positions << position;
        }
    }
    m_electrodePoints->setPoints(positions, QVector<QColor>(positions.size(), Qt::darkGray));
}

// Handles one step of scope editing. Accept and discard are dealt with first and return; anything
// else changes m_editedScope and shows it as the edited box. m_scope is not touched here, only by
// updateScope().
void PWorldViewWidget::on_controls(WControls controls)
{
    // Controls that arrive before the first show have no box to act on.
    if (!m_editedBox)
        return;
    if (controls.accept() && m_scope.differs(m_editedScope)) {
        emit s_scope(m_editedScope); // the new scope comes back through setData
        return;
    }
    // An accept gets here only if nothing was changed; it then ends the edit like a discard,
    // without a request.
    if (controls.discard() || controls.accept()) {
        m_editedScope = m_scope;
        placeBox(*m_editedBox, m_editedScope);
        m_editedBox->setVisible(false);
        return;
    }
    const float sign = controls.negative() != 0 ? -1.0f : 1.0f;
    PScope& scope = m_editedScope;
    switch (controls.operation()) {
    case WControls::Move:
        // An axis other than X and Y counts as Z, here and for Resize.
        if (controls.axis() == WControls::X)
            scope.setXPosition(scope.xPosition() + controls.step() * sign);
        else if (controls.axis() == WControls::Y)
            scope.setYPosition(scope.yPosition() + controls.step() * sign);
        else
            scope.setZPosition(scope.zPosition() + controls.step() * sign);
        break;
    // The braces give factor its own scope; without them the later case labels would jump over its
    // initialisation, which does not compile.
    case WControls::Resize: {
        // One percent per step, relative to the current size: 10 m becomes 10.1 or 9.9. A step up
        // and one down give 9.999, not exactly 10.
        const float factor = 1 + sign / 100;
        if (controls.axis() == WControls::X)
            scope.setXSize(scope.xSize() * factor);
        else if (controls.axis() == WControls::Y)
            scope.setYSize(scope.ySize() * factor);
        else
            scope.setZSize(scope.zSize() * factor);
        break;
    }
    case WControls::Rotate:
        // The scope rotates about the vertical axis only. The speed slider doubles as the angle
        // step in degrees: at 5, each step adds or subtracts 5 degrees.
        if (controls.axis() == WControls::Z)
            scope.setAngle(scope.angle() + float(m_speedHorizontalSlider->value()) * sign);
        break;
    case WControls::Turn:
        if (controls.axis() == WControls::Z)
            scope.turn(controls.negative() == 0);
        break;
    default:
        break;
    }
    // Reached by unknown operations and ignored axes as well, so the edited box then appears with
    // its geometry unchanged.
    placeBox(*m_editedBox, m_editedScope);
    m_editedBox->setVisible(true);
}

void PWorldViewWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y() > 0 ? 1 : -1;
    // Each set steps from its own size. The pointers are null until the first show, when the wheel
    // changes nothing.
    for (WPoints* points : {m_insidePoints.get(), m_outsidePoints.get(), m_electrodePoints.get()}) {
        if (points)
            points->setPointSize(quint8(int(points->pointSize()) + delta)); // wraps at 256; the setter clamps
    }
    event->accept();
}
