#pragma once

#include "ui_PProjectGroupWidget.h"

#include <QWidget>

/// One data group of the project screen: its name, and the buttons to rename it, edit its arrangement or
/// remove it.
class PProjectGroupWidget : public QWidget, private Ui::PProjectGroupWidget
{
    Q_OBJECT

public:
    PProjectGroupWidget(quint8 gx, const QString& name, QWidget* parent = nullptr);

    quint8 gx() const { return m_gx; }
    const QString& name() const { return m_name; }

    /// Marks a group whose arrangement was changed.
    void highlight();

signals:
    /// The name changed to name().
    void s_rename();
    void s_remove();
    void s_arrangement();

private:
    void rename();

    quint8 m_gx;
    QString m_name;
};
