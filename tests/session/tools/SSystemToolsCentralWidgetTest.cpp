/*
 * Drives the system tools screen with button presses and checks the text it prints and the
 * requests that reach a simulated instrument. The fixture starts the simulator and sets two hubs,
 * but leaves making the screen to open(), so that a test can first place the files the screen
 * looks for. A test then clicks, waits until a result pane ends in the expected text, and compares
 * the tasks received. Dialogs are announced to the operator before the click that raises them.
 */
#include "session/tools/SSystemToolsCentralWidget.h"

#include "core/Hubs.h"
#include "link/ui/SErrorDialog.h"
#include "session/SimulatorLink.h"
#include "support/Operator.h"
#include "widgets/dialogs/PasswordDialog.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

class SystemTools : public SimulatorLink
{
protected:
    void SetUp() override
    {
        presentErrorsInDialog();
        start("Elvor");
        // The diagnostics test picks hub "2", so a second hub has to exist before the screen is
        // built.
        Hubs::instance()->setCount(2);
    }

    /// The marker files are looked at when the first screen is made.
    void open()
    {
        screen = std::make_unique<SSystemToolsCentralWidget>();
        screen->show();
    }

    void TearDown() override
    {
        // The presenter is set through a static call and would outlive this fixture, so it is
        // cleared here.
        SReportListener::setErrorPresenter({});
        SimulatorLink::TearDown();
    }

    QString results(const QString& name) const { return child<QPlainTextEdit>(*screen, name).toPlainText(); }

    bool engineeringOpen() const
    {
        const auto& tabs = child<QTabWidget>(*screen, "m_tabWidget");
        // The tab is looked up by its page instead of a fixed number, so the answer does not
        // depend on the order of the tabs.
        return tabs.isTabEnabled(tabs.indexOf(&child(*screen, "m_engineeringTab")));
    }

    Operator user;
    std::unique_ptr<SSystemToolsCentralWidget> screen;
};

} // namespace

TEST_F(SystemTools, DiagnosticsRunTheTwoHubTestsAndShowTheirResults)
{
    open();
    auto& test = child<QComboBox>(*screen, "m_testComboBox");
    ASSERT_EQ(test.count(), 2);
    EXPECT_EQ(test.itemText(0), "Cable integrity test");
    choose(*screen, "m_hubComboBox", "2");
    click(*screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return results("m_resultPlainTextEdit").endsWith("Test 8 passed"); }));

    choose(*screen, "m_testComboBox", "Receiver polarity test");
    EXPECT_FALSE(child(*screen, "m_hubComboBox").isEnabled()) << "the polarity test takes no hub";
    click(*screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return results("m_resultPlainTextEdit").endsWith("Test 14 passed"); }));
    // The pane adds to its text: the second test goes below the first, and starting it clears
    // nothing.
    EXPECT_EQ(results("m_resultPlainTextEdit"),
              "Cable integrity test\nTest 8 passed\nReceiver polarity test\nTest 14 passed");
}

TEST_F(SystemTools, CancelEndsARunningTestAndAnErrorIsShown)
{
    open();
    // Without a reply the test stays running, which gives the cancel button something to end.
    simulator->orderFailure(Failure::NoReply, MessageType::Lab);
    click(*screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return tasks().contains(MessageType::Lab); }));
    click(*screen, "m_cancelPushButton");
    ASSERT_TRUE(waitUntil([&] { return results("m_resultPlainTextEdit").endsWith("Cancelled"); }));
    EXPECT_TRUE(child(*screen, "m_startPushButton").isVisible());

    simulator->orderFailure(Failure::ErrorReport, MessageType::Lab);
    user.expectClick<SErrorDialog>();
    click(*screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_TRUE(results("m_resultPlainTextEdit").endsWith(Simulator::orderedErrorText));
    EXPECT_TRUE(child(*screen, "m_startPushButton").isVisible());
}

TEST_F(SystemTools, EngineeringStaysLockedUntilTheAccessCodeIsEntered)
{
    open();
    EXPECT_FALSE(engineeringOpen());
    user.expect<PasswordDialog>([](PasswordDialog& dialog) { dialog.reject(); });
    click(*screen, "m_advancedPushButton");
    // There is no wait here, because the dialog has been answered by the time the click returns.
    ASSERT_TRUE(user.isDone());
    EXPECT_FALSE(engineeringOpen()) << "a keypad closed without the code opens nothing";
}

TEST_F(SystemTools, TheToolBoardMarkerOpensEngineeringAndItsCommandsAnswer)
{
    // The marker has to be there before open(), since the screen looks for it while it is being
    // made.
    makeFile("toolboard", {});
    open();
    ASSERT_TRUE(engineeringOpen());
    EXPECT_FALSE(child(*screen, "m_advancedPushButton").isEnabled());
    child<QTabWidget>(*screen, "m_tabWidget").setCurrentIndex(1);
    const std::pair<const char*, QString> commands[] = {
        {"m_chargePushButton", "smCharge"},
        {"m_resetPushButton", "smReset"},
        {"m_supplyVoltagePushButton", "smSupplyVoltage"},
    };
    for (const auto& [button, command] : commands) {
        click(*screen, button);
        EXPECT_FALSE(child(*screen, "m_supplyManagerGroupBox").isEnabled()) << "one command at a time";
        // The init capture copies the command, as a C++17 lambda cannot capture a structured
        // binding by its name.
        ASSERT_TRUE(waitUntil([&, command = command] {
            return results("m_supplyManagerPlainTextEdit").endsWith(command + ": done");
        }));
    }
    EXPECT_EQ(tasks().count(MessageType::Command), 3);
    screen->resize(1024, 600);
    screenshot(*screen);
    EXPECT_EQ(results("m_supplyManagerPlainTextEdit"),
              "smCharge\nsmCharge: done\nsmReset\nsmReset: done\nsmSupplyVoltage\nsmSupplyVoltage: done");
}
