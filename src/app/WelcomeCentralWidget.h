#pragma once

#include "ui_WelcomeCentralWidget.h"
#include "widgets/CentralWidget.h"

#include <QTimer>

/// The start screen. Closing it ends the program, so it takes two close requests in quick succession.
class WelcomeCentralWidget : public CentralWidget, private Ui::WelcomeCentralWidget
{
    Q_OBJECT

public:
    explicit WelcomeCentralWidget(QWidget* parent = nullptr);

    /// Coming back here ends the work with an instrument, so its link is dropped.
    void activate() override;

signals:
    void s_design();
    void s_session();
    void s_update();
    void s_processing();
    void s_settings();
    void s_help();
    void s_eng();
    void s_rus();
    void s_esp();
    void s_version();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer m_exitTimer{this};
};
