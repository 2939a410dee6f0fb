/*
 * Walks the main window from the welcome screen through search and connect to the session menu,
 * talking to a simulated instrument in the same process. The fixture starts the simulator before
 * each test body and logs the types of received tasks and sent replies in two lists. The tests
 * compare those lists with what the screens show. Nearly all of them share search() as the first
 * leg, which has to begin on the welcome screen.
 */
#include "link/protocol/STaskManager.h"
#include "link/ui/SErrorDialog.h"
#include "link/ui/SSearchCentralWidget.h"
#include "simulator/Simulator.h"
#include "support/Journey.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

/// The operator's way to an instrument, against the simulated one on this process's loopback address.
class SessionJourney : public Journey
{
protected:
    SessionJourney()
    {
        SimulatorOptions options;
        options.fast = true;
        simulator = Simulator::create(options);
        // A fatal assertion returns from its function, which a constructor does not allow, so a
        // failed listen is only recorded here and the test body still runs.
        EXPECT_TRUE(simulator->listen(QHostAddress(loopbackAddress())))
            << qPrintable(simulator->errorString());
        QObject::connect(simulator.get(), &Simulator::s_taskReceived,
                         [this](MessageType type, int /*identifier*/) { tasks.append(type); });
        QObject::connect(simulator.get(), &Simulator::s_replied,
                         [this](MessageType type, int /*identifier*/) { replies.append(type); });
    }

    /// From the welcome screen to the connect screen.
    void search()
    {
        // An ASSERT failing in here leaves only this helper, so the calling test carries on from
        // whatever screen is current.
        press("m_sessionPushButton");
        ASSERT_EQ(screenName(), "SSearchCentralWidget");
        enter(screen(), "m_ipAddressLineEdit", loopbackAddress());
        press("m_searchPushButton");
        ASSERT_TRUE(reaches("SConnectCentralWidget"));
    }

    std::unique_ptr<Simulator> simulator;
    QList<MessageType> tasks;
    QList<MessageType> replies;
};

} // namespace

TEST_F(SessionJourney, FindsConnectsInitialisesAndLetsGoOfTheInstrument)
{
    search();
    EXPECT_EQ(child<QLabel>(screen(), "m_instrumentLabel").text(), "Dunel");
    EXPECT_EQ(child<QLabel>(screen(), "m_firmwareVersionLabel").text(), "simulator");

    // Both pointers are taken while the screens are open. QPointer turns null once its object is
    // destroyed, so the last check tells deletion from mere hiding.
    const QPointer<QWidget> searchScreen = window.openScreen<SSearchCentralWidget>();
    const QPointer<QWidget> connectScreen = &screen();
    press("m_connectPushButton");
    ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
    // The menu can show before the instrument has answered. Waiting for the first reply means the
    // exact comparison below sees one Initialize and nothing sent ahead of it.
    ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }));
    EXPECT_EQ(tasks, QList<MessageType>{MessageType::Initialize});
    EXPECT_NE(STaskManager::instance()->client(), nullptr);

    goBack();
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
    EXPECT_EQ(STaskManager::instance()->client(), nullptr) << "the welcome screen drops the link";
    EXPECT_TRUE(searchScreen.isNull() && connectScreen.isNull()) << "the whole branch is closed";
}

TEST_F(SessionJourney, EachScreenGoesBackToTheOneBefore)
{
    search();
    goBack();
    EXPECT_EQ(screenName(), "SSearchCentralWidget");
    // The address typed in search() has to survive the trip to the connect screen and back.
    EXPECT_EQ(child<QLineEdit>(screen(), "m_ipAddressLineEdit").text(), loopbackAddress());
    goBack();
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
    EXPECT_TRUE(tasks.isEmpty()) << "searching sends no task";
}

TEST_F(SessionJourney, TheSearchScreenTakesTheTypedAddressWheneverItBecomesCurrent)
{
    // Wherever the focus went when the screen came, a preset button would take Space for a search of its
    // own address. Only the focus is asked here: no key goes to the screen.
    auto typingGoesToTheAddress = [&] {
        // An active window gives its focus child the keys; one without gives them to its first tab stop.
        window.activateWindow();
        // The wait comes first because Qt reports no focus widget while none of the application's
        // windows is active.
        return QTest::qWaitForWindowActive(&window) &&
               QApplication::focusWidget() == &child(screen(), "m_ipAddressLineEdit");
    };
    // The second round opens the screen again after a return to the welcome screen, so focus set
    // only on the first opening would fail at "opening 2".
    for (int opening = 1; opening <= 2; ++opening) {
        press("m_sessionPushButton");
        ASSERT_EQ(screenName(), "SSearchCentralWidget");
        EXPECT_TRUE(typingGoesToTheAddress()) << "opening " << opening;
        goBack();
        ASSERT_EQ(screenName(), "WelcomeCentralWidget");
    }
    search();
    goBack();
    ASSERT_EQ(screenName(), "SSearchCentralWidget");
    EXPECT_TRUE(typingGoesToTheAddress()) << "back from the connect screen";
}

TEST_F(SessionJourney, AFailedInitialisationShowsInTheErrorDialogOverTheMenu)
{
    const std::pair<Failure, QString> cases[] = {
        {Failure::ErrorReport, "The instrument failed the task\nRepeat the task"},
        {Failure::NoReply, "Time-out"},
    };
    for (const auto& [failure, shown] : cases) {
        SCOPED_TRACE(shown.toStdString());
        // The failure is ordered before connecting, since connecting is what sends Initialize.
        simulator->orderFailure(failure, MessageType::Initialize);
        search();
        // A structured binding cannot be captured directly in C++17, hence the copy made by the
        // initialiser.
        user.expect<SErrorDialog>([shown = shown](SErrorDialog& dialog) {
            EXPECT_EQ(child<QLabel>(dialog, "m_label").text(), shown);
            click(dialog, "m_okPushButton");
        });
        press("m_connectPushButton");
        ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
        ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
        EXPECT_EQ(screenName(), "SSessionMenuCentralWidget") << "the menu stays usable";
        // Returns to the welcome screen, where search() starts the next case.
        goBack();
    }
}
