#pragma once

#include "link/protocol/SReportListener.h"
#include "ui_SSystemToolsCentralWidget.h"
#include "widgets/CentralWidget.h"

class QPlainTextEdit;

/// The instrument's own tests. Diagnostics runs the tests that need no more than a hub, shows the
/// instrument's result text and can cancel a running test. The Engineering tab sends low-level commands to
/// the supply manager; it stays locked until the access code is entered on the keypad, unless the service
/// marker for the engineering tools is present.
class SSystemToolsCentralWidget : public CentralWidget,
                                  private Ui::SSystemToolsCentralWidget,
                                  public SReportListener
{
    Q_OBJECT

public:
    explicit SSystemToolsCentralWidget(QWidget* parent = nullptr);

    void onLabReport(const LabReport& report) override;
    void onCommandReport(const CommandReport& report) override;
    void onCancelReport(const CancelReport& report) override;
    void onErrorReport(const ErrorReport& report) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startTest();
    void cancelTest();
    void unlock();
    void updateHubChoice();
    void sendSupplyManagerCommand(const QByteArray& command, bool withCharge);
    void setTestRunning(bool running);
    void setCommandRunning(bool running);
    static void appendResult(QPlainTextEdit* edit, const QString& text);

    bool m_testRunning = false;
    bool m_commandRunning = false;
    bool m_closing = false; ///< Answers come to a screen that is going.
};
