#pragma once

#include <QMetaType>

/// One scope-editing step of the 3-D world, as the keys of one frame ask for it. The world view applies it to
/// the scope it is editing.
class WControls
{
public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    enum Operation { Move = 0, Resize = 1, Rotate = 2, Turn = 3 };

    /// `step` is the camera speed, 1 for accept and discard; `axis` 2 also stands for the angle; a non-zero
    /// `negative` reverses the direction. Neither flag is set.
    WControls(float step = 1, int axis = 0, int operation = 0, int negative = 0);

    void setAccept();
    void setDiscard();

    float step() const { return m_step; }
    int axis() const { return m_axis; }
    int operation() const { return m_operation; }
    int negative() const { return m_negative; }
    bool accept() const { return m_accept; }
    bool discard() const { return m_discard; }

private:
    float m_step;
    int m_axis;
    int m_operation;
    int m_negative;
    bool m_accept = false;
    bool m_discard = false;
};

Q_DECLARE_METATYPE(WControls)
