#pragma once

#include "ui_FrameWidget.h"

#include <QWidget>

/// A framed panel with a green title above its content.
class FrameWidget : public QWidget, private Ui::FrameWidget
{
    Q_OBJECT

public:
    explicit FrameWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);

    /// Takes `widget` and puts it below what is there.
    void addWidget(QWidget* widget);
};
