#pragma once

#include "processing/world/WControls.h"

#include <QSet>
#include <QVector>

class WCamera;

/// The keys held down in the 3-D world and what they do once per frame: in fly mode they move the camera, in
/// scope mode they become scope-editing steps and leave the camera alone.
class WKeys
{
public:
    void press(int key) { m_held.insert(key); }
    void release(int key) { m_held.remove(key); }
    void clear() { m_held.clear(); }
    bool isHeld(int key) const { return m_held.contains(key); }

    void setScopeMode(bool scopeMode) { m_scopeMode = scopeMode; }
    bool scopeMode() const { return m_scopeMode; }

    /// The work of one frame. Returns the scope steps to hand on, in order; none in fly mode.
    QVector<WControls> step(WCamera& camera);

private:
    void fly(WCamera& camera) const;
    QVector<WControls> editScope(float step);
    /// Takes `key` out of the held set; false when it was not held.
    bool take(int key) { return m_held.remove(key); }

    QSet<int> m_held;
    bool m_scopeMode = false;
};
