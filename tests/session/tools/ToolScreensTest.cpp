/*
 * Checks the smaller tool screens, for hubs, devices, service tests and GPS, each against a
 * simulated instrument started by the test itself. The tests act on a screen, wait for its label
 * or list to change, and compare that with the tasks sent or with the shared Hubs and SGps
 * objects. Where an error is ordered from the simulator, the operator is told to expect the error
 * dialog before the click, because the fixture sends errors to a dialog.
 */
#include "core/Hubs.h"
#include "core/SGps.h"
#include "link/ui/SErrorDialog.h"
#include "session/SimulatorLink.h"
#include "session/tools/SDevicesListCentralWidget.h"
#include "session/tools/SGpsCentralWidget.h"
#include "session/tools/SHiddenMenuCentralWidget.h"
#include "session/tools/SHubsCentralWidget.h"
#include "session/tools/SServiceTestCentralWidget.h"
#include "support/Operator.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>

namespace {

class ToolScreens : public SimulatorLink
{
protected:
    // The constructor and destructor hold the presenter, so each test can call start() with its
    // own model. GoogleTest destroys the fixture after TearDown(), so the presenter stays set
    // until the base class has finished.
    ToolScreens() { presentErrorsInDialog(); }
    ~ToolScreens() override { SReportListener::setErrorPresenter({}); }

    Operator user;
};

} // namespace

TEST_F(ToolScreens, TheHubCountChangesOnlyWhenTheInstrumentTakesIt)
{
    start("Elvor");
    SHubsCentralWidget screen;
    screen.show();
    auto& hubs = child<QComboBox>(screen, "m_hubsComboBox");
    ASSERT_EQ(hubs.count(), 4) << "as many as the model has";
    const auto& state = child<QLabel>(screen, "m_stateLabel");
    EXPECT_EQ(state.text(), "Hubs in use: 1");

    simulator->orderFailure(Failure::ErrorReport, MessageType::Hubs);
    user.expectClick<SErrorDialog>();
    // Entries count from one hub, so index 2 stands for three hubs.
    hubs.setCurrentIndex(2);
    click(screen, "m_applyPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_EQ(Hubs::instance()->count(), 1) << "a refused count is not taken";
    EXPECT_EQ(state.text(), "Hubs in use: 1");

    // The ordered failure was spent on the first request and the box still stands at three hubs,
    // so the same click now succeeds. Both attempts count as tasks.
    click(screen, "m_applyPushButton");
    ASSERT_TRUE(waitUntil([&] { return state.text() == "Hubs in use: 3"; }));
    EXPECT_EQ(Hubs::instance()->count(), 3);
    EXPECT_EQ(tasks().count(MessageType::Hubs), 2);
}

TEST_F(ToolScreens, TheDevicesListShowsWhoAnsweredInBlueWithItsFirmware)
{
    start("Dunel");
    SDevicesListCentralWidget screen;
    screen.show();
    auto& list = child<QListWidget>(screen, "m_listWidget");
    click(screen, "m_findPushButton");
    ASSERT_TRUE(waitUntil([&] { return list.count() > 0; }));
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    // The rows come in alphabetical order, and a device that did not answer keeps its row.
    EXPECT_EQ(texts,
              (QStringList{"KR-7700T: not detected", "Receiver: firmware 31", "Supply manager: firmware 12",
                           "Switch 1: firmware 24", "Switch 2: firmware 24", "Transmitter: firmware 17"}));
    // Red marks the device that was not detected, blue one that answered.
    EXPECT_EQ(list.item(0)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(list.item(1)->foreground().color(), QColor(Qt::blue));

    // A failed search leaves an empty list and the button ready for another try.
    simulator->orderFailure(Failure::ErrorReport, MessageType::Find);
    user.expectClick<SErrorDialog>();
    click(screen, "m_findPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(child(screen, "m_findPushButton").isEnabled());
}

TEST_F(ToolScreens, TheServiceMenuNamesEachTestAndItsScreensSendNothing)
{
    start("Dunel");
    // QSignalSpy stores arguments as QVariant, so the type has to be registered before the spy is
    // made.
    qRegisterMetaType<SHiddenSettings>();
    SHiddenMenuCentralWidget menu;
    menu.show();
    QSignalSpy chosen(&menu, &SHiddenMenuCentralWidget::s_hiddenSettings);
    for (const char* button : {"m_insulationPushButton", "m_connectorsPushButton", "m_outputsPushButton"})
        click(menu, button);
    ASSERT_EQ(chosen.size(), 3);
    // The modes count from 1 in the order of the buttons clicked above: the first signal carries
    // 1, the last 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chosen[i][0].value<SHiddenSettings>().mode(), i + 1);

    const SHiddenSettings outputs(SHiddenSettings::Outputs);
    SInsulationCentralWidget insulation{SHiddenSettings(SHiddenSettings::Insulation)};
    SConnectorsCentralWidget connectors{SHiddenSettings(SHiddenSettings::Connectors)};
    SOutputsCentralWidget outputsScreen(outputs);
    EXPECT_EQ(insulation.windowTitle(), "Insulation test");
    EXPECT_EQ(connectors.windowTitle(), "Connectors test");
    EXPECT_EQ(outputsScreen.windowTitle(), "Outputs test");
    EXPECT_EQ(child<QLabel>(outputsScreen, "m_label").text(), "This test is not available in this program");
    // Events get time to run first, so that a request sent late would still be seen by the next
    // check.
    settle();
    EXPECT_TRUE(tasks().isEmpty());
}

TEST_F(ToolScreens, TheGpsScreenShowsLiveFixes)
{
    ASSERT_TRUE(qEnvironmentVariable("QT_PLUGIN_PATH").endsWith("/plugins"))
        << "run through ctest, which points QT_PLUGIN_PATH at the walking position source";
    start("Dunel");
    auto screen = std::make_unique<SGpsCentralWidget>();
    // The spy listens to the shared position source, not to the screen. A wait that succeeds
    // therefore proves that a fix has come before the label is read; it gives up after 5000 ms.
    QSignalSpy fixes(SGps::instance(), &SGps::s_geoPosition);
    const auto& longitude = child<QLabel>(*screen, "m_longitudeLabel");
    ASSERT_TRUE(fixes.wait(5000));
    const QString first = longitude.text();
    EXPECT_FALSE(first.isEmpty());
    // A second fix is needed to show that the label follows the source and does not stop at its
    // first value.
    ASSERT_TRUE(fixes.wait(5000));
    EXPECT_NE(longitude.text(), first) << "the walker has moved on";
    EXPECT_TRUE(child<QLabel>(*screen, "m_stateLabel").text().isEmpty());
}
