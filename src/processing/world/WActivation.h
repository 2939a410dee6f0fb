#pragma once

class QWidget;

/// Whether the 3-D world listens to keys and mouse looks. While it does, the mouse is tracked and its
/// pointer hidden, so the view can be turned without the pointer getting in the way.
class WActivation
{
public:
    explicit WActivation(QWidget* widget);

    void setActive(bool active);
    bool isActive() const { return m_active; }

private:
    QWidget* m_widget;
    bool m_active = false;
};
