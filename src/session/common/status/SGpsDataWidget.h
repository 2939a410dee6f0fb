#pragma once

#include "ui_SGpsDataWidget.h"

#include <QGeoPositionInfo>
#include <QWidget>

/// The labels of one GPS fix, and Copy, which puts them on the clipboard one per line.
class SGpsDataWidget : public QWidget, private Ui::SGpsDataWidget
{
    Q_OBJECT

public:
    explicit SGpsDataWidget(QWidget* parent = nullptr);

    /// An invalid fix clears the labels.
    void setGeoPosition(const QGeoPositionInfo& position);

private:
    void on_copyPushButtonClicked();
};
