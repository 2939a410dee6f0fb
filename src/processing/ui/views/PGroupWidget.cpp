/*
 * Shows one group's state in a check box, which is also the only place where the state is kept:
 * setActive() writes it, isActive() reads it, and clicks leave as signals for the owner.
 */
#include "processing/ui/views/PGroupWidget.h"

PGroupWidget::PGroupWidget(quint8 gx, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_gx(gx)
{
    setupUi(this);
    m_activeCheckBox->setText(name);
    connect(m_activeCheckBox, &QCheckBox::clicked, this, &PGroupWidget::s_active);
    connect(m_soloToolButton, &QToolButton::clicked, this, &PGroupWidget::s_solo);
    connect(m_infoPushButton, &QPushButton::clicked, this, &PGroupWidget::s_info);
}

void PGroupWidget::setActive(bool active)
{
    m_activeCheckBox->setChecked(active); // clicked() comes from the mouse and keys only
}

bool PGroupWidget::isActive() const
{
    return m_activeCheckBox->isChecked();
}
