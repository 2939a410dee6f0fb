/*
 * Applies one flag to a widget it does not own; nothing is touched before setActive().
 */
#include "processing/world/WActivation.h"

#include <QWidget>

WActivation::WActivation(QWidget* widget)
    : m_widget(widget)
{
    Q_CHECK_PTR(m_widget);
}

void WActivation::setActive(bool active)
{
    m_active = active;
    m_widget->setMouseTracking(active);
    m_widget->setCursor(active ? Qt::BlankCursor : Qt::ArrowCursor);
}
