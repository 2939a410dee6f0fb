/*
 * Turns the keys held in a frame into either camera moves or a list of editing steps, depending on
 * the mode. Both ways read one held set, which press() and release() change between frames. Flying
 * leaves the set as it is, while editing takes out a bracket key once it has made its turn, and
 * empties the set once Escape or Return has ended the edit.
 */
#include "processing/world/WKeys.h"

#include "processing/world/WCamera.h"

namespace {

struct ScopeKey
{
    int key;
    int axis;
    int operation;
    int negative;
};

// The first held key of this list makes the frame's step, so each frame changes one thing only.
constexpr ScopeKey scopeKeys[] = {
    {Qt::Key_Q, WControls::Z, WControls::Rotate, 0},     {Qt::Key_E, WControls::Z, WControls::Rotate, 1},
    {Qt::Key_W, WControls::Y, WControls::Move, 0},       {Qt::Key_S, WControls::Y, WControls::Move, 1},
    {Qt::Key_A, WControls::X, WControls::Move, 1},       {Qt::Key_D, WControls::X, WControls::Move, 0},
    {Qt::Key_Up, WControls::Y, WControls::Resize, 0},    {Qt::Key_Down, WControls::Y, WControls::Resize, 1},
    {Qt::Key_Right, WControls::X, WControls::Resize, 0}, {Qt::Key_Left, WControls::X, WControls::Resize, 1},
};

} // namespace

QVector<WControls> WKeys::step(WCamera& camera)
{
    if (!m_scopeMode) {
        fly(camera);
        return {};
    }
    // The camera speed doubles as the size of an editing step.
    return editScope(camera.speed());
}

void WKeys::fly(WCamera& camera) const
{
    const bool fast = isHeld(Qt::Key_Shift);
    // Within a pair the first key tested wins, but the pairs add up: in level flight W with D at
    // 0.25 moves about 0.35 diagonally.
    if (isHeld(Qt::Key_W))
        camera.moveForward(fast);
    else if (isHeld(Qt::Key_S))
        camera.moveBackward(fast);
    if (isHeld(Qt::Key_Q))
        camera.moveUp(fast);
    else if (isHeld(Qt::Key_Z))
        camera.moveDown(fast);
    if (isHeld(Qt::Key_A))
        camera.moveLeft(fast);
    else if (isHeld(Qt::Key_D))
        camera.moveRight(fast);
}

QVector<WControls> WKeys::editScope(float step)
{
    QVector<WControls> controls;
    // A quarter turn per key press: held for a frame, it would spin the box forty times a second.
    if (take(Qt::Key_BracketRight))
        controls.append(WControls(step, WControls::Z, WControls::Turn, 1));
    else if (take(Qt::Key_BracketLeft))
        controls.append(WControls(step, WControls::Z, WControls::Turn, 0));

    if (isHeld(Qt::Key_Escape) || isHeld(Qt::Key_Return)) {
        WControls ending;
        if (isHeld(Qt::Key_Escape))
            ending.setDiscard();
        else
            ending.setAccept();
        // Emptied so that the next frame does not end the edit again while the key is still down.
        m_held.clear();
        controls.append(ending);
        return controls;
    }
    for (const ScopeKey& scopeKey : scopeKeys) {
        if (isHeld(scopeKey.key)) {
            controls.append(WControls(step, scopeKey.axis, scopeKey.operation, scopeKey.negative));
            break;
        }
    }
    return controls;
}
