#pragma once

#include <QWidget>

/// Base of every full-window screen. A screen that must ask before it closes overrides closeEvent(), and
/// there either ignores the event or calls this class's.
class CentralWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CentralWidget(QWidget* parent = nullptr);

    /// Called each time the screen becomes the current one, also when it is returned to.
    virtual void activate() {}

signals:
    void s_centralWidgetClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
