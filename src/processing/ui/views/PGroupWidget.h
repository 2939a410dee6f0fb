#pragma once

#include "ui_PGroupWidget.h"

#include <QWidget>

/// One row of the groups view: whether the group is active, and its Info and Solo buttons.
class PGroupWidget : public QWidget, private Ui::PGroupWidget
{
    Q_OBJECT

public:
    PGroupWidget(quint8 gx, const QString& name, QWidget* parent = nullptr);

    quint8 gx() const { return m_gx; }
    /// Without emitting s_active.
    void setActive(bool active);
    bool isActive() const;

signals:
    /// Only when the operator clicks the box.
    void s_active(bool active);
    void s_solo();
    void s_info();

private:
    const quint8 m_gx;
};
