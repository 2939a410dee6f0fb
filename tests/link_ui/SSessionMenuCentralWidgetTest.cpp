/*
 * Checks the menu shown once an instrument is connected: its buttons, the tasks it sends to
 * prepare the instrument, and the way on to the service menu. Buttons only emit signals.
 * Preparation goes through the shared STaskManager to a local server, where the test decodes the
 * frames that arrive; without a link the error comes back through the presenter set in
 * SReportListener. The presenter, the hub count and the connection are shared by the whole run, so
 * the tests set them up or put them back themselves.
 */
#include "link/ui/SSessionMenuCentralWidget.h"

#include "core/Constants.h"
#include "core/Hubs.h"
#include "link/protocol/DelimitedBuffer.h"
#include "link/protocol/Frame.h"
#include "link/protocol/SReportListener.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/tasks/CancelTask.h"
#include "link/ui/SErrorDialog.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

using Menu = SSessionMenuCentralWidget;

} // namespace

TEST(SessionMenu, EachButtonSaysWhichWasChosen)
{
    Menu menu;
    menu.show();
    // Pairs each button with the signal it must emit. The order here is the order of clicking, on
    // which the counts below rely.
    const std::pair<const char*, void (Menu::*)()> buttons[] = {
        {"m_hubsPushButton", &Menu::s_hubs},
        {"m_systemToolsPushButton", &Menu::s_systemTools},
        {"m_testElectrodesPushButton", &Menu::s_testElectrodes},
        {"m_instrumentStatusPushButton", &Menu::s_instrumentStatus},
        {"m_gpsPushButton", &Menu::s_gps},
        {"m_devicesListPushButton", &Menu::s_devicesList},
        {"m_testSettingsPushButton", &Menu::s_testSettings},
        {"m_startEriSessionPushButton", &Menu::s_startEriSession},
        {"m_continueEriSessionPushButton", &Menu::s_continueEriSession},
        {"m_startVesSessionPushButton", &Menu::s_startVesSession},
        {"m_continueVesSessionPushButton", &Menu::s_continueVesSession},
        {"m_startWlSessionPushButton", &Menu::s_startWlSession},
        {"m_continueWlSessionPushButton", &Menu::s_continueWlSession},
        {"m_startSpSessionPushButton", &Menu::s_startSpSession},
        {"m_continueSpSessionPushButton", &Menu::s_continueSpSession},
        {"m_startCrpPushButton", &Menu::s_startCrpSession},
        {"m_continueCrpPushButton", &Menu::s_continueCrpSession},
    };
    // A QSignalSpy cannot be copied or moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& [name, signal] : buttons)
        spies.push_back(std::make_unique<QSignalSpy>(&menu, signal));
    QSignalSpy hidden(&menu, &Menu::s_hidden);

    auto& tabs = child<QTabWidget>(menu, "mTabWidget");
    EXPECT_EQ(tabs.currentWidget()->objectName(), "m_generalTab");
    for (std::size_t i = 0; i < spies.size(); ++i) {
        QWidget& button = child(menu, buttons[i].first);
        // A button on a page that is not current is hidden and could not be clicked as an operator
        // would, so the page that contains it is brought to the front. A button outside the tabs
        // leaves them as they are.
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.widget(tab)->isAncestorOf(&button))
                tabs.setCurrentIndex(tab);
        }
        click(menu, buttons[i].first);
        // Counts add up over the rounds: after the third button (i = 2) the first three spies hold
        // one signal and the rest none. A wrong signal, a missing one and a doubled one all show
        // up.
        for (std::size_t j = 0; j < spies.size(); ++j)
            EXPECT_EQ(spies[j]->size(), j <= i ? 1 : 0) << buttons[i].first << " / " << buttons[j].first;
    }
    menu.activate();
    settle();
    EXPECT_TRUE(hidden.isEmpty()) << "no button and no activation leads to the service menu";
}

namespace {

struct InitialisationCase
{
    const char* model;
    QList<MessageType> sent; ///< What opening the menu sends.
};

class MenuInitialisation : public testing::TestWithParam<InitialisationCase>
{
};

} // namespace

// An instrument with further hubs is told to use the main unit alone, as the program now counts: it may still
// drive the hubs of the last session, since it was not restarted.
TEST_P(MenuInitialisation, PreparesTheInstrumentOncePerConnection)
{
    // The model comes with the frames expected from it, so the same steps serve instruments with
    // and without further hubs.
    const InitialisationCase& param = GetParam();
    QTcpServer instrument;
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), 19818));
    QSignalSpy connected(STaskManager::instance(), &STaskManager::s_connected);
    ASSERT_TRUE(STaskManager::instance()->connectToHost(param.model, QHostAddress(loopbackAddress())));
    // Both ends are awaited: the manager's signal may come before the server has the connection
    // ready to hand out.
    ASSERT_TRUE(waitUntil([&] { return !connected.isEmpty() && instrument.hasPendingConnections(); }));
    QTcpSocket* peer = instrument.nextPendingConnection();
    // A count left over from an earlier session. It must differ from 1, or the check that the menu
    // sets it back would prove nothing.
    Hubs::instance()->setCount(3);

    Menu menu;
    DelimitedBuffer received(propertyDelimiter);
    QByteArrayList frames;
    // Making the menu is enough to have the frames sent; it is neither shown nor activated. They
    // may arrive in pieces of any size, so the buffer keeps an unfinished one until its delimiter
    // has come.
    ASSERT_TRUE(waitUntil([&] {
        frames += received.append(peer->readAll());
        return frames.size() >= param.sent.size();
    }));
    EXPECT_EQ(Hubs::instance()->count(), 1);
    QList<MessageType> types;
    for (const QByteArray& frame : frames)
        types << decodeFrame(frame)->type;
    EXPECT_EQ(types, param.sent);
    const std::optional<Payload> payload = decodeFrame(frames.first());
    ASSERT_TRUE(payload);
    // The first four bytes of the body are left out of the comparison; the six after them must all
    // be zero.
    EXPECT_EQ(payload->body.mid(4), hex("00 00 00000000")) << "English, no reset, no assignments";
    // Holds for the model with more than one hub, which gets a second frame.
    if (param.sent.size() > 1) {
        EXPECT_EQ(decodeFrame(frames[1])->body.mid(4), hex("01")) << "the main unit alone";
    }

    // Coming back from a tool screen; a later task shows what was sent meanwhile.
    menu.activate();
    settle();
    SReportListener listener;
    CancelTask later;
    // Frames on one connection arrive in the order they were sent, so whatever activate() had sent
    // would stand ahead of this one.
    STaskManager::instance()->sendTask(&listener, &later);
    ASSERT_TRUE(waitUntil([&] {
        frames += received.append(peer->readAll());
        return frames.size() > param.sent.size();
    }));
    // Just one more than before: two frames for Dunel, three for Elvor. A repeated preparation
    // would make it more.
    ASSERT_EQ(frames.size(), param.sent.size() + 1);
    EXPECT_EQ(decodeFrame(frames.last())->type, MessageType::Cancel);
    STaskManager::instance()->disconnectFromHost();
}

// Elvor is the model with four hubs in the table of the model tests, Dunel has one; that is why
// the Hubs frame is expected from Elvor alone. The function at the end names each case after its
// model.
INSTANTIATE_TEST_SUITE_P(
    , MenuInitialisation,
    testing::Values(InitialisationCase{"Dunel", {MessageType::Initialize}},
                    InitialisationCase{"Elvor", {MessageType::Initialize, MessageType::Hubs}}),
    [](const testing::TestParamInfo<InitialisationCase>& info) { return std::string(info.param.model); });

TEST(SessionMenu, AFailedInitialisationShowsTheErrorOverTheMenu)
{
    Operator user;
    presentErrorsInDialog();
    user.expect<SErrorDialog>([](SErrorDialog& dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "m_label").text(), "No connection");
        click(dialog, "m_okPushButton");
    });
    // With no connection the preparation is answered by an error, which must reach the presenter
    // and open the dialog.
    Menu menu;
    menu.show();
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_TRUE(child(menu, "m_hubsPushButton").isEnabled());
    // The presenter is static and would open dialogs in later tests, where no operator answers
    // them.
    SReportListener::setErrorPresenter({});
}

TEST(SessionMenu, WithTheServiceMarkerGoesOnToTheServiceMenuEachTime)
{
    // The marker must be there before the menu is activated; the first test, without it, gets no
    // s_hidden at all.
    makeFile("hidden", {});
    Menu menu;
    QSignalSpy hidden(&menu, &Menu::s_hidden);
    menu.activate();
    // The signal must come later from the event loop and not from within activate(), so that the
    // caller can finish switching to the menu.
    EXPECT_TRUE(hidden.isEmpty()) << "the menu becomes current first";
    ASSERT_TRUE(waitUntil([&] { return hidden.size() == 1; }));
    // Unlike the preparation, which happens once per connection, this must happen on every
    // activation.
    menu.activate();
    ASSERT_TRUE(waitUntil([&] { return hidden.size() == 2; }));
}
