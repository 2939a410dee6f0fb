/*
 * Drives the screen that offers to connect to an instrument found by the search. The screen checks
 * model and version itself; if they pass, the shared STaskManager makes the connection, its
 * s_connected signal brings the outcome back, and the screen then emits its own s_connected on
 * success. Local QTcpServer objects play the instrument on the command port; where none listens,
 * the attempt fails. As the manager outlives every screen, links and late outcomes can pass from
 * one screen to the next, which the fixture and several tests take care of.
 */
#include "link/ui/SConnectCentralWidget.h"

#include "link/protocol/STaskManager.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

constexpr quint16 commandPort = 19818;

class Connect : public testing::Test
{
protected:
    // The manager is shared by the whole run, so a link left open here would still be there for
    // the next test.
    ~Connect() override { STaskManager::instance()->disconnectFromHost(); }

    std::unique_ptr<SConnectCentralWidget> makeScreen(const QString& model, quint16 major, quint16 minor)
    {
        auto screen = std::make_unique<SConnectCentralWidget>(QHostAddress(loopbackAddress()), model, major,
                                                              minor, "<i>1.2</i>");
        screen->show();
        return screen;
    }

    // True only if both buttons are enabled. A false result therefore says that at least one is
    // disabled, not that both are.
    static bool buttonsEnabled(const QWidget& screen)
    {
        return child(screen, "m_connectPushButton").isEnabled() &&
               child(screen, "m_helpToolButton").isEnabled();
    }

    Operator user;
};

} // namespace

TEST_F(Connect, ShowsWhatTheSearchFoundAsPlainText)
{
    const auto screen = makeScreen("Dunel", 7, 3);
    EXPECT_EQ(child<QLabel>(*screen, "m_ipAddressLabel").text(), ' ' + loopbackAddress() + ' ');
    EXPECT_EQ(child<QLabel>(*screen, "m_instrumentLabel").text(), "Dunel");
    EXPECT_EQ(child<QLabel>(*screen, "m_softwareMajorVersionLabel").text(), "7.3");
    const auto& firmware = child<QLabel>(*screen, "m_firmwareVersionLabel");
    EXPECT_EQ(firmware.text(), "<i>1.2</i>");
    EXPECT_EQ(firmware.textFormat(), Qt::PlainText);
}

TEST_F(Connect, AcceptsEveryMinorVersionOfTheMajorOneAndNoOther)
{
    QTcpServer instrument;
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), commandPort));
    // The major version must be 7 and the minor one may be anything: 7.0 and 7.99 pass, 6.9 and
    // 8.0 do not.
    const struct
    {
        quint16 major;
        quint16 minor;
        bool accepted;
    } cases[] = {{7, 0, true}, {7, 99, true}, {6, 9, false}, {8, 0, false}};
    for (const auto& [major, minor, accepted] : cases) {
        SCOPED_TRACE(QString("%1.%2").arg(major).arg(minor).toStdString());
        // Drops the link of the round before. Otherwise the client made for 7.99 would still exist
        // in the round for 6.9, where client() must be null.
        STaskManager::instance()->disconnectFromHost();
        const auto screen = makeScreen("Dunel", major, minor);
        QSignalSpy connected(screen.get(), &SConnectCentralWidget::s_connected);
        // Queued before the click because the message opens during it; isDone() is asked straight
        // afterwards without waiting.
        if (!accepted)
            user.expectMessage("This software version is not supported");
        click(*screen, "m_connectPushButton");
        if (accepted) {
            // Asked before the event loop runs again, so the outcome cannot have come in yet.
            EXPECT_FALSE(buttonsEnabled(*screen)) << "one attempt at a time";
            ASSERT_TRUE(waitUntil([&] { return !connected.isEmpty(); }));
            EXPECT_TRUE(buttonsEnabled(*screen));
        } else {
            EXPECT_TRUE(user.isDone());
            EXPECT_EQ(STaskManager::instance()->client(), nullptr) << "nothing was attempted";
        }
    }
}

TEST_F(Connect, RefusesAModelNameThatIsNotWhole)
{
    // The version 7.3 is one that the screen accepts, so the refusal can come from the name alone:
    // wrong case, a digit too many, or nothing at all.
    for (const char* model : {"dunel", "Dunel2", ""}) {
        const auto screen = makeScreen(model, 7, 3);
        user.expectMessage(QString("Instrument \"%1\" is not supported").arg(model));
        click(*screen, "m_connectPushButton");
        EXPECT_TRUE(user.isDone());
        EXPECT_TRUE(buttonsEnabled(*screen));
        EXPECT_EQ(STaskManager::instance()->client(), nullptr);
    }
}

TEST_F(Connect, AFailedConnectionOnlyGivesTheButtonsBack)
{
    const auto screen = makeScreen("Dunel", 7, 3);
    QSignalSpy connected(screen.get(), &SConnectCentralWidget::s_connected);
    click(*screen, "m_connectPushButton");
    // Nobody listens on the command port yet, so the attempt fails. No message is queued with the
    // operator: the buttons coming back is all that is expected.
    ASSERT_TRUE(waitUntil([&] { return buttonsEnabled(*screen); }));
    const Client* first = STaskManager::instance()->client();

    QTcpServer instrument;
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), commandPort));
    click(*screen, "m_connectPushButton");
    EXPECT_NE(STaskManager::instance()->client(), first) << "a second press starts afresh";
    ASSERT_TRUE(waitUntil([&] { return !connected.isEmpty(); }));
    // Exactly one signal over both presses: the failed attempt must not have emitted any.
    EXPECT_EQ(connected.size(), 1);
}

TEST_F(Connect, IgnoresOutcomesThatItDidNotAskFor)
{
    QTcpServer instrument;
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), commandPort));
    // An attempt that the operator gave up by going back.
    {
        const auto abandoned = makeScreen("Dunel", 7, 3);
        // The screen is destroyed at the end of this block while the manager is still connecting,
        // so the outcome arrives when only the next screen is there to hear it.
        click(*abandoned, "m_connectPushButton");
    }
    const auto screen = makeScreen("Dunel", 7, 3);
    QSignalSpy connected(screen.get(), &SConnectCentralWidget::s_connected);
    // Watches the manager itself. Without waiting for its signal the test could pass merely
    // because the outcome had not come yet.
    QSignalSpy outcomes(STaskManager::instance(), &STaskManager::s_connected);
    ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); }));
    // A second outcome, this time surely a success, sent while the new screen has no attempt of
    // its own running.
    emit STaskManager::instance()->s_connected(true);
    EXPECT_TRUE(connected.isEmpty());
}
