/*
 * Checks the navigation of the program from one table, in which every entry tells how to reach a
 * starting screen, how to take the route, how to leave it and which screens must be open after
 * each move. Entries are built from Steps, functions that act on a RouteWalk and are chained with
 * then(). walk() plays one entry, and expectOpen() compares the screens alive in the process with
 * the expected path. Two suites play the same table: one checks the paths alone, the other repeats
 * them at the smallest window in three languages and looks for controls out of reach.
 */
#include "InstrumentJourney.h"
#include "link/ui/SSessionMenuCentralWidget.h"
#include "processing/ui/Projects.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "processing/ui/project/PEriProjectWizardCentralWidget.h"
#include "processing/ui/project/PEriSessionWizardCentralWidget.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/eri/SEriSessionCentralWidget.h"
#include "session/profiles/SCrpConfigurationPlotDialog.h"
#include "session/wl/SWlSessionCentralWidget.h"
#include "session/wl/SWlSessionWizardCentralWidget.h"
#include "support/Fit.h"
#include "support/Sandbox.h"
#include "update/MSoftwareWizardCentralWidget.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>
#include <functional>

// Every way from one screen to the next and back. Whatever the route, the window then holds the current
// screen alone; the screens behind it on its path are parked (alive, hidden, without a parent), and every
// other screen is gone. Walked once more at the smallest window, each screen and dialog must fit it.

namespace {

// The values are class names, compared with what metaObject()->className() gives, so renaming a
// screen class means changing its name here. Instrument is built from the names above it, which
// must therefore stay above: constants in one file are initialised from top to bottom.
const QString W = "WelcomeCentralWidget";
const QString Search = "SSearchCentralWidget";
const QString Connect = "SConnectCentralWidget";
const QString Menu = "SSessionMenuCentralWidget";
const QString DMenu = "DDesignMenuCentralWidget";
const QString PMenu = "PProcessingMenuCentralWidget";
const QStringList Instrument = {W, Search, Connect, Menu};

// Step takes the walk by reference and Route holds Steps, while the walk itself takes a Route, so
// the class is declared ahead of both.
class RouteWalk;
struct Route;
// googletest finds this function by the type of its argument and prints the route's name in a
// failure message, where it would otherwise print the bytes of the struct.
void PrintTo(const Route& route, std::ostream* out);
using Step = std::function<void(RouteWalk&)>;

struct Route
{
    // Becomes the name of the test, so it must be unique in the table and hold only letters and
    // digits.
    const char* name;
    // Must not be null, and neither must open: walk() calls both without a test. A route that
    // starts on the welcome screen uses `nothing`.
    Step reach;         ///< from the welcome screen to the route's sender
    Step open;          ///< the route itself
    QStringList opened; ///< the open screens afterwards, the current one last
    Step leave;         ///< back again; null for the window's close button
    QStringList left;   ///< the open screens after leaving
};

void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

/// Walks the routes; the suites below check what the walk reaches.
class RouteWalk : public InstrumentJourney
{
public:
    RouteWalk()
        : InstrumentJourney("Bovra")
    {
    }

    using InstrumentJourney::connectInstrument;
    using Journey::goBack;
    using Journey::press;
    using Journey::reaches;
    using Journey::screen;
    using Journey::user;
    using Journey::window;

    /// Clicks a button of the current screen, on whichever tab it lies.
    void pressOnTab(const QString& buttonName)
    {
        // Climbs from the button towards the screen. A QTabWidget keeps its pages in an inner
        // stacked widget, so the tab widget is the grandparent of a page and not its parent. For a
        // button that lies on no tab, the climb ends at the top and no tab is changed.
        QWidget* widget = &child(screen(), buttonName);
        for (QWidget* page = widget; page; page = page->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(
                    page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr)) {
                tabs->setCurrentWidget(page);
                // Only the nearest tab widget is switched; one further out would keep its page.
                break;
            }
        }
        // Lets the page appear and lay itself out before its button is clicked.
        settle();
        press(buttonName);
    }

    /// Opens a file of the current screen's list.
    void openFile(const QString& fileName)
    {
        auto& list = child<QListWidget>(screen(), "m_listWidget");
        const QList<QListWidgetItem*> items = list.findItems("/" + fileName, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << qPrintable(fileName);
        list.setCurrentItem(items.first());
        press("m_okPushButton");
    }

    template <class Screen>
    Screen& current()
    {
        auto* found = qobject_cast<Screen*>(window.currentScreen());
        // The method has to return a reference, so a fatal assertion cannot be used in it. The
        // message names the screen that was wanted and ends the whole test program, not just this
        // test.
        if (!found)
            qFatal("RouteWalk::current, the current screen is no %s", Screen::staticMetaObject.className());
        return *found;
    }

    /// Reaches the route's sender and takes the route; `look` sees the screen it opens and the one it leaves
    /// for.
    void walk(const Route& route, const std::function<void()>& look);

    void expectOpen(const QStringList& path)
    {
        // Lets pending events run first, or a screen already due for deletion could still be
        // counted as alive.
        settle();
        ASSERT_NE(window.currentScreen(), nullptr);
        EXPECT_EQ(window.currentScreen()->metaObject()->className(), path.last());
        // The search goes through all descendants of the window, so a parked screen that was left
        // inside it, even hidden, makes the list longer than one.
        EXPECT_EQ(window.findChildren<CentralWidget*>(), QList<CentralWidget*>{window.currentScreen()});
        EXPECT_EQ(window.centralWidget(), window.currentScreen());

        QStringList alive;
        // Covers the whole process, because parked screens have no parent and cannot be found from
        // the window.
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* screen = qobject_cast<CentralWidget*>(widget);
            if (!screen)
                continue;
            alive.append(screen->metaObject()->className());
            if (screen != window.currentScreen()) {
                EXPECT_EQ(screen->parentWidget(), nullptr) << screen->metaObject()->className();
                EXPECT_TRUE(screen->isHidden()) << screen->metaObject()->className();
            }
        }
        QStringList expected = path;
        // allWidgets() has no useful order, so both lists are sorted. Duplicates are kept: if a
        // second search screen were alive, its name would stand twice on one side and the lists
        // would differ. The order of the parked screens on the path is thus not checked, only that
        // the last name is the current screen.
        std::sort(alive.begin(), alive.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(alive, expected);
        // Nor is any window left over: pop-ups belong to their screens.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The main window and the parked screens are top-level by design and are passed over.
            // Any other top-level widget, such as a menu or a dialog, must have a parent that will
            // delete it.
            if (widget != &window && !qobject_cast<CentralWidget*>(widget)) {
                EXPECT_NE(widget->parentWidget(), nullptr) << widget->metaObject()->className();
            }
        }
        // A dialog that was announced but did not appear fails here, at the move where it was due.
        EXPECT_TRUE(user.isDone());
    }
};

Step press(const QString& button)
{
    // The name is captured by value, since the step runs long after this call has returned. Steps
    // are free functions and reach the walk only through its public members, which is why
    // RouteWalk makes several inherited names public.
    return [button](RouteWalk& journey) { journey.pressOnTab(button); };
}

/// Runs the steps in order.
Step then(std::initializer_list<Step> steps)
{
    // The steps are copied into a vector because the array behind an initializer_list ends with
    // the call, while the returned function is kept in the table and run later.
    const std::vector<Step> all(steps);
    return [all](RouteWalk& journey) {
        for (const Step& step : all) {
            step(journey);
            // A fatal assertion in a step returns from that step alone. Without this test the next
            // step would go on from a screen that was not reached.
            if (testing::Test::HasFatalFailure())
                return;
        }
    };
}

// As a way of leaving, this differs from null: null presses the window's close button, while this
// does nothing, for routes that end on the screen they are already expected to show. The Steps
// below copy those they are built from, so each must stand after its parts.
const Step nothing = [](RouteWalk&) {};
const Step connected = [](RouteWalk& journey) { journey.connectInstrument(); };
const Step search = then({press("m_sessionPushButton"), [](RouteWalk& journey) {
                              enter(journey.screen(), "m_ipAddressLineEdit", loopbackAddress());
                              journey.press("m_searchPushButton");
                              // The search answers later than the press, so the step ends only on
                              // the connect screen; routes that start with it can press buttons
                              // there at once.
                              ASSERT_TRUE(journey.reaches(Connect));
                          }});

Step leaveSessionUnsaved()
{
    return [](RouteWalk& journey) {
        // The question is announced before going back, which raises it. The answer No lets the
        // session go without a name to save it under.
        journey.user.expectMessage("Save current session?", QMessageBox::No);
        journey.goBack();
    };
}

/// Yes to going on without an electrode test, then the button.
Step untested(const QString& button)
{
    return [button](RouteWalk& journey) {
        // Needed for the ERI and self-potential buttons, which ask this question; the sounding,
        // towed and well-logging buttons are pressed without it.
        journey.user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
        journey.pressOnTab(button);
    };
}

// Ends on the measuring screen of a session that has not been started. It is the starting point
// for quick processing, which needs that screen as its sender.
const Step eriSession = then({connected, untested("m_startEriSessionPushButton"), [](RouteWalk& journey) {
                                  journey.user.expectClick<SEnabledElectrodesDialog>();
                                  journey.user.expectClick<SSettingsDialog>();
                                  journey.openFile("Example.erisch");
                                  ASSERT_TRUE(journey.reaches("SEriSessionCentralWidget"));
                              }});

/// What the session menu does by itself in service mode.
const Step hidden = [](RouteWalk& journey) { emit journey.current<SSessionMenuCentralWidget>().s_hidden(); };

const Step wlConfiguration2 =
    then({connected, press("m_startWlSessionPushButton"), press("m_nextPushButton")});

// Expects the second configuration screen to be current. It serves both as a route of its own and
// as a part of the way to the continuing wizard.
const Step newWlSession = [](RouteWalk& journey) {
    journey.user.expectClick<SEnabledElectrodesDialog>();
    journey.user.expectClick<SSettingsDialog>();
    journey.press("m_startPushButton");
    ASSERT_TRUE(journey.reaches("SWlSessionCentralWidget"));
};

/// The data of a new well-logging session, held while its continuing wizard is open.
SWlData wlData;

const Step wlSessionWizard = then({wlConfiguration2, newWlSession,
                                   [](RouteWalk& journey) {
                                       // Copied out before the session is left, because the screen
                                       // that holds the data goes when it is left.
                                       wlData = journey.current<SWlSessionCentralWidget>().wlData();
                                       // The first pair of parentheses makes the step, the second
                                       // runs it at once on this walk.
                                       leaveSessionUnsaved()(journey);
                                   },
                                   press("m_continueWlSessionPushButton")});

// Builds the table anew for each suite. Most entries use null to leave by the close button, and
// the two lists show how far one closing goes: closing "Plot" returns to the template behind it,
// while closing the template itself also drops the wizard it came from and returns to the design
// menu.
std::vector<Route> routes()
{
    // These local steps are shared by several entries below, as the route itself in one and as the
    // way to a later screen in another.
    const Step processing = press("m_processingPushButton");
    const Step design = press("m_designPushButton");
    const Step newProject = then({processing, press("m_newEriProjectPushButton")});
    const Step templateFromFile = then({design, press("m_openTemplatePushButton"),
                                        [](RouteWalk& journey) { journey.openFile("Example.eritem"); }});
    return {
        {"Design", nothing, design, {W, DMenu}, nullptr, {W}},
        {"Session", nothing, press("m_sessionPushButton"), {W, Search}, nullptr, {W}},
        {"Update", nothing, press("m_updatePushButton"), {W, "MSoftwareWizardCentralWidget"}, nullptr, {W}},
        {"Processing", nothing, processing, {W, PMenu}, nullptr, {W}},
        {"Settings", nothing, press("m_settingsPushButton"), {W, "SettingsCentralWidget"}, nullptr, {W}},
        {"Version", nothing, press("m_versionPushButton"), {W, "VersionCentralWidget"}, nullptr, {W}},
        {"Help",
         nothing,
         [](RouteWalk& journey) {
             // The dialog is dismissed as soon as it appears, so the welcome screen is current
             // both after opening and after leaving.
             journey.user.expect<HelpDialog>([](HelpDialog& dialog) { dialog.reject(); });
             journey.press("m_helpPushButton");
         },
         {W},
         nothing,
         {W}},

        {"NewTemplate",
         design,
         press("m_newTemplatePushButton"),
         {W, DMenu, "DTemplateBaseCentralWidget"},
         nullptr,
         {W, DMenu}},
        {"OpenTemplate",
         design,
         press("m_openTemplatePushButton"),
         {W, DMenu, "DDesignWizardCentralWidget"},
         nullptr,
         {W, DMenu}},
        {"ViewSchedule",
         design,
         press("m_viewSchedulePushButton"),
         {W, DMenu, "DScheduleWizardCentralWidget"},
         nullptr,
         {W, DMenu}},
        {"ImportElectre",
         design,
         press("m_importElectreSequencePushButton"),
         {W, DMenu, "DElectreWizardCentralWidget"},
         nullptr,
         {W, DMenu}},
        {"TemplateFromBase",
         then({design, press("m_newTemplatePushButton")}),
         [](RouteWalk& journey) {
             // An instrument is chosen first, then accepted. The base screen stays parked behind
             // the template, but closing the template drops both.
             choose(journey.screen(), "m_instrumentComboBox", "Bovra");
             journey.press("m_okPushButton");
         },
         {W, DMenu, "DTemplateBaseCentralWidget", "DTemplateCentralWidget"},
         nullptr,
         {W, DMenu}},
        {"TemplateFromFile",
         then({design, press("m_openTemplatePushButton")}),
         [](RouteWalk& journey) { journey.openFile("Example.eritem"); },
         {W, DMenu, "DDesignWizardCentralWidget", "DTemplateCentralWidget"},
         nullptr,
         {W, DMenu}},
        {"Plot",
         templateFromFile,
         press("m_plotPushButton"),
         {W, DMenu, "DDesignWizardCentralWidget", "DTemplateCentralWidget", "DPlotCentralWidget"},
         nullptr,
         {W, DMenu, "DDesignWizardCentralWidget", "DTemplateCentralWidget"}},
        {"Schedule",
         then({design, press("m_viewSchedulePushButton")}),
         [](RouteWalk& journey) { journey.openFile("Example.erisch"); },
         {W, DMenu, "DScheduleWizardCentralWidget", "DScheduleCentralWidget"},
         nullptr,
         {W, DMenu}},

        {"Connect", nothing, search, {W, Search, Connect}, nullptr, {W, Search}},
        {"SessionMenu",
         search,
         [](RouteWalk& journey) {
             // Starts on the connect screen, where `search` ends. Leaving the menu goes straight
             // to the welcome screen, so the search and connect screens must be gone as well.
             journey.press("m_connectPushButton");
             ASSERT_TRUE(journey.reaches(Menu));
         },
         Instrument,
         nullptr,
         {W}},
        {"ServiceMenu",
         connected,
         hidden,
         Instrument + QStringList{"SHiddenMenuCentralWidget"},
         nullptr,
         {W}},
        {"Insulation", then({connected, hidden}), press("m_insulationPushButton"),
         Instrument + QStringList{"SHiddenMenuCentralWidget", "SInsulationCentralWidget"}, nullptr,
         Instrument + QStringList{"SHiddenMenuCentralWidget"}},
        {"Connectors", then({connected, hidden}), press("m_connectorsPushButton"),
         Instrument + QStringList{"SHiddenMenuCentralWidget", "SConnectorsCentralWidget"}, nullptr,
         Instrument + QStringList{"SHiddenMenuCentralWidget"}},
        {"Outputs", then({connected, hidden}), press("m_outputsPushButton"),
         Instrument + QStringList{"SHiddenMenuCentralWidget", "SOutputsCentralWidget"}, nullptr,
         Instrument + QStringList{"SHiddenMenuCentralWidget"}},
        {"Hubs", connected, press("m_hubsPushButton"), Instrument + QStringList{"SHubsCentralWidget"},
         nullptr, Instrument},
        {"SystemTools", connected, press("m_systemToolsPushButton"),
         Instrument + QStringList{"SSystemToolsCentralWidget"}, nullptr, Instrument},
        {"InstrumentStatus", connected, press("m_instrumentStatusPushButton"),
         Instrument + QStringList{"SInstrumentStatusCentralWidget"}, nullptr, Instrument},
        {"Gps", connected, press("m_gpsPushButton"), Instrument + QStringList{"SGpsCentralWidget"}, nullptr,
         Instrument},
        {"DevicesList", connected, press("m_devicesListPushButton"),
         Instrument + QStringList{"SDevicesListCentralWidget"}, nullptr, Instrument},
        {"TestElectrodes", connected, press("m_testElectrodesPushButton"),
         Instrument + QStringList{"STestElectrodesCentralWidget"}, nullptr, Instrument},
        {"TestSettings", connected,
         [](RouteWalk& journey) {
             // The settings dialog comes before the test screen and is announced before the press
             // that leads to both.
             journey.user.expectClick<SSettingsDialog>();
             journey.pressOnTab("m_testSettingsPushButton");
         },
         Instrument + QStringList{"STestSettingsCentralWidget"}, nullptr, Instrument},
        {"StartEri", connected, untested("m_startEriSessionPushButton"),
         Instrument + QStringList{"SEriSessionWizardCentralWidget"}, nullptr, Instrument},
        {"ContinueEri", connected, untested("m_continueEriSessionPushButton"),
         Instrument + QStringList{"SEriSessionWizardCentralWidget"}, nullptr, Instrument},
        {"StartEriUntested", connected,
         [](RouteWalk& journey) {
             // With the answer No the menu stays current. No screen was opened, so there is
             // nothing to leave and the same path is expected twice.
             journey.user.expectMessage("Can not find electrodes testing results. Continue?",
                                        QMessageBox::No);
             journey.pressOnTab("m_startEriSessionPushButton");
         },
         Instrument, nothing, Instrument},
        {"ContinueSpUntested", connected,
         [](RouteWalk& journey) {
             // The same refusal through a continuing button, so that both kinds of button are seen
             // to stay on the menu.
             journey.user.expectMessage("Can not find electrodes testing results. Continue?",
                                        QMessageBox::No);
             journey.pressOnTab("m_continueSpSessionPushButton");
         },
         Instrument, nothing, Instrument},
        {"StartVes", connected, press("m_startVesSessionPushButton"),
         Instrument + QStringList{"SVesSessionWizardCentralWidget"}, nullptr, Instrument},
        {"ContinueVes", connected, press("m_continueVesSessionPushButton"),
         Instrument + QStringList{"SVesSessionWizardCentralWidget"}, nullptr, Instrument},
        {"StartSp", connected, untested("m_startSpSessionPushButton"),
         Instrument + QStringList{"SSpSessionWizardCentralWidget"}, nullptr, Instrument},
        {"ContinueSp", connected, untested("m_continueSpSessionPushButton"),
         Instrument + QStringList{"SSpSessionWizardCentralWidget"}, nullptr, Instrument},
        {"StartCrp", connected, press("m_startCrpPushButton"),
         Instrument + QStringList{"SCrpSessionWizardCentralWidget"}, nullptr, Instrument},
        {"ContinueCrp", connected, press("m_continueCrpPushButton"),
         Instrument + QStringList{"SCrpSessionWizardCentralWidget"}, nullptr, Instrument},
        {"StartWl", connected, press("m_startWlSessionPushButton"),
         Instrument + QStringList{"SWlConfiguration1CentralWidget"}, nullptr, Instrument},
        {"ContinueWl", connected, press("m_continueWlSessionPushButton"),
         Instrument + QStringList{"SWlSessionWizardCentralWidget"}, nullptr, Instrument},

        {"EriSession", then({connected, untested("m_startEriSessionPushButton")}),
         [](RouteWalk& journey) {
             // The same moves end `eriSession`, but here the wizard is reached beforehand, so that
             // the route under test is only the one from the wizard to the session.
             journey.user.expectClick<SEnabledElectrodesDialog>();
             journey.user.expectClick<SSettingsDialog>();
             journey.openFile("Example.erisch");
             ASSERT_TRUE(journey.reaches("SEriSessionCentralWidget"));
         },
         Instrument + QStringList{"SEriSessionWizardCentralWidget", "SEriSessionCentralWidget"},
         leaveSessionUnsaved(), Instrument},
        {"QuickProcessing", eriSession,
         [](RouteWalk& journey) {
             journey.user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
             // The signal is emitted directly with ready data, so nothing has to be measured
             // first. The session stays parked behind the processing window and is current again
             // when that is closed.
             emit journey.current<SEriSessionCentralWidget>().s_quickProcessing(measuredSession());
             ASSERT_TRUE(journey.reaches("PMainWindowCentralWidget"));
         },
         Instrument + QStringList{"SEriSessionWizardCentralWidget", "SEriSessionCentralWidget",
                                  "PMainWindowCentralWidget"},
         nullptr, Instrument + QStringList{"SEriSessionWizardCentralWidget", "SEriSessionCentralWidget"}},
        {"VesSession", then({connected, press("m_startVesSessionPushButton")}),
         [](RouteWalk& journey) {
             // Only the settings are asked for here; a sounding shows no dialog for enabled
             // electrodes.
             journey.user.expectClick<SSettingsDialog>();
             journey.openFile("Example.vessch");
             ASSERT_TRUE(journey.reaches("SVesSessionCentralWidget"));
         },
         Instrument + QStringList{"SVesSessionWizardCentralWidget", "SVesSessionCentralWidget"},
         leaveSessionUnsaved(), Instrument},
        {"SpSession", then({connected, untested("m_startSpSessionPushButton")}),
         [](RouteWalk& journey) {
             journey.user.expect<SEnabledElectrodesDialog>([](SEnabledElectrodesDialog& dialog) {
                 // Every electrode is switched on before the dialog is accepted, so the schedule
                 // does not depend on which were enabled at first.
                 for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                     box->setChecked(true);
                 click(dialog, "m_okPushButton");
             });
             journey.user.expectClick<SSettingsDialog>();
             journey.openFile("Example.spsch");
             ASSERT_TRUE(journey.reaches("SSpSessionCentralWidget"));
         },
         Instrument + QStringList{"SSpSessionWizardCentralWidget", "SSpSessionCentralWidget"},
         leaveSessionUnsaved(), Instrument},
        {"CrpSession",
         then({[](RouteWalk&) {
                   // This route writes its own schedule, before connecting and so before the
                   // wizard lists the files. The file is closed at the end of the step.
                   QFile file("schedules/Towed.crpsch");
                   ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                   file.write("0 1 1 2\n1 2 3 3 4\n2 4 5 5 6\n");
               },
               connected, press("m_startCrpPushButton")}),
         [](RouteWalk& journey) {
             // Both dialogs follow from opening the file: the plot of the configuration and the
             // settings.
             journey.user.expectClick<SCrpConfigurationPlotDialog>();
             journey.user.expectClick<SSettingsDialog>();
             journey.openFile("Towed.crpsch");
             ASSERT_TRUE(journey.reaches("SCrpSessionCentralWidget"));
         },
         Instrument + QStringList{"SCrpSessionWizardCentralWidget", "SCrpSessionCentralWidget"},
         leaveSessionUnsaved(), Instrument},
        {"WlConfiguration2", then({connected, press("m_startWlSessionPushButton")}),
         press("m_nextPushButton"),
         Instrument + QStringList{"SWlConfiguration1CentralWidget", "SWlConfiguration2CentralWidget"},
         nullptr, Instrument + QStringList{"SWlConfiguration1CentralWidget"}},
        {"NewWlSession", wlConfiguration2, newWlSession,
         Instrument + QStringList{"SWlConfiguration1CentralWidget", "SWlConfiguration2CentralWidget",
                                  "SWlSessionCentralWidget"},
         leaveSessionUnsaved(), Instrument},
        {"ContinuedWlSession", wlSessionWizard,
         [](RouteWalk& journey) {
             // Uses the data that wlSessionWizard stored on the way here, so this step has a
             // session to continue only after that way has been walked.
             emit journey.current<SWlSessionWizardCentralWidget>().s_sFileNameWlData(QString(), wlData);
         },
         Instrument + QStringList{"SWlSessionWizardCentralWidget", "SWlSessionCentralWidget"},
         leaveSessionUnsaved(), Instrument},

        {"UpdateScreen",
         press("m_updatePushButton"),
         [](RouteWalk& journey) {
             // Emitting the wizard's signal spares the choice of a package from its list. Closing
             // the update screen also drops the wizard and ends on the welcome screen.
             emit journey.current<MSoftwareWizardCentralWidget>().s_instrumentNameSoftware("Bovra",
                                                                                           "package");
         },
         {W, "MSoftwareWizardCentralWidget", "MUpdateCentralWidget"},
         nullptr,
         {W}},

        {"NewProject",
         processing,
         press("m_newEriProjectPushButton"),
         {W, PMenu, "PEriProjectCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ModifyProject",
         processing,
         press("m_modifyEriProjectPushButton"),
         {W, PMenu, "PEriProjectWizardCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"OpenProject",
         processing,
         press("m_openEriProjectPushButton"),
         {W, PMenu, "PEriProjectWizardCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ExportVes",
         processing,
         press("m_exportVesSessionPushButton"),
         {W, PMenu, "PVesSessionWizardCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ExportSp",
         processing,
         press("m_exportSpSessionPushButton"),
         {W, PMenu, "PSpSessionWizardCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ExportWl",
         processing,
         press("m_exportWlSessionPushButton"),
         {W, PMenu, "PWlSessionWizardCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ExportCrp",
         processing,
         press("m_exportCrpSessionPushButton"),
         {W, PMenu, "PCrpSessionWizardCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ProjectToModify",
         then({processing, press("m_modifyEriProjectPushButton")}),
         [](RouteWalk& journey) {
             // The last argument chooses the target: true leads to the project screen, false, as
             // in "ProjectToOpen", to the processing window. The doubled extension is deliberate
             // input, for the label must show "site" with neither of the two left.
             emit journey.current<PEriProjectWizardCentralWidget>().s_filePathDataModify(
                 "./projects/site.eripro.eripro", sampleProject(), true);
             EXPECT_EQ(child<QLabel>(journey.screen(), "m_fileNameLabel").text(), "site");
         },
         {W, PMenu, "PEriProjectWizardCentralWidget", "PEriProjectCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"ProjectToOpen",
         then({processing, press("m_openEriProjectPushButton")}),
         [](RouteWalk& journey) {
             // The project is handed over ready made, so no file has to be read. The wizard stays
             // parked behind the processing window until that is closed, and then goes with it.
             emit journey.current<PEriProjectWizardCentralWidget>().s_filePathDataModify(
                 "./projects/site.eripro", sampleProject(), false);
         },
         {W, PMenu, "PEriProjectWizardCentralWidget", "PMainWindowCentralWidget"},
         nullptr,
         {W, PMenu}},
        {"LoadSessions",
         newProject,
         press("m_loadEriSessionPushButton"),
         {W, PMenu, "PEriProjectCentralWidget", "PEriSessionWizardCentralWidget"},
         nullptr,
         {W, PMenu, "PEriProjectCentralWidget"}},
        {"SessionsIntoProject",
         then({newProject, press("m_loadEriSessionPushButton")}),
         [](RouteWalk& journey) { emit journey.current<PEriSessionWizardCentralWidget>().s_eriDataList({}); },
         {W, PMenu, "PEriProjectCentralWidget"},
         nothing,
         {W, PMenu, "PEriProjectCentralWidget"}},
    };
}

} // namespace

void RouteWalk::walk(const Route& route, const std::function<void()>& look)
{
    // Plays one route in two moves, the opening and the leaving, and after each checks the open
    // screens and then calls `look`. The way to the sender is only a preparation: its screens are
    // not checked here, as they are the subject of other entries.
    route.reach(*this);
    // A step that failed leaves the walk on an unknown screen, so the route is given up before the
    // next move.
    ASSERT_FALSE(HasFatalFailure());
    // Events left over from the way here are handled first, so that the route starts from a
    // settled screen.
    settle();
    route.open(*this);
    ASSERT_FALSE(HasFatalFailure());
    expectOpen(route.opened);
    screenshot(screen());
    // Called only after the path has been checked. It runs again after leaving, so the screen
    // returned to is looked at too.
    look();

    if (route.leave)
        route.leave(*this);
    else
        goBack();
    ASSERT_FALSE(HasFatalFailure());
    expectOpen(route.left);
    look();
}

namespace {

class RoutesJourney : public RouteWalk, public testing::WithParamInterface<Route>
{
};

} // namespace

TEST_P(RoutesJourney, OpensItsScreenAndLeavesOnlyTheCurrentOneBehind)
{
    // Nothing more is looked at here, as walk() already checks the open screens after both moves.
    walk(GetParam(), [] {});
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, RoutesJourney, testing::ValuesIn(routes()),
                         [](const testing::TestParamInfo<Route>& info) { return info.param.name; });

// The same walk at the client area of the smallest field screen, a 1024 x 600 display less a title bar and a
// 30-pixel task bar, in each language: every control of every screen and dialog must be whole and in reach.

namespace {

// The order of the bases matters. They are constructed from left to right, so the language is
// chosen before RouteWalk builds the window, and it is put back only after the window is gone.
class FitJourney : public LanguageChosen,
                   public RouteWalk,
                   public testing::WithParamInterface<std::tuple<Route, int>>
{
public:
    FitJourney()
        : LanguageChosen(std::get<1>(GetParam()))
    {
        // Done before the walk starts, so that every screen opens at the small size and not only
        // shrinks to it.
        putOnFieldScreen(window);
        user.inspectEach([](QDialog& dialog) {
            // A large dialog is sized as the main window is; a small one keeps its own size.
            if (dialog.windowType() != Qt::Dialog)
                putOnFieldScreen(dialog);
            // Runs for the dialogs that come up during the walk, those on the way to the sender
            // included, since the inspection is set up before the first step.
            expectFits(dialog);
        });
    }

    static void expectFits(QWidget& top)
    {
        settle(); // a screen just filled lays itself out again before the operator sees it
        QStringList found;
        // A control outside the tabs is seen again on each page, so the same finding can come
        // several times; the duplicates are removed below.
        onEveryPage(top, [&] { found += controlsOutOfReach(top, fieldClientArea); });
        found.removeDuplicates();
        // Not fatal, so the walk goes on and one run reports both screens of a route along with
        // its dialogs.
        EXPECT_TRUE(found.isEmpty()) << top.metaObject()->className() << " "
                                     << qPrintable(top.window()->windowTitle()) << ":\n"
                                     << qPrintable(found.join('\n'));
    }
};

} // namespace

TEST_P(FitJourney, EveryControlOfEveryScreenAndDialogIsWholeInTheSmallestWindow)
{
    // The second part of the parameter, the language, was used up in the constructor; the walk
    // needs only the route.
    walk(std::get<0>(GetParam()), [this] {
        // Must come before the trace, which reads the class name through this pointer.
        ASSERT_NE(window.currentScreen(), nullptr);
        SCOPED_TRACE(window.currentScreen()->metaObject()->className());
        // The whole window is checked and not just the screen in it, so the screen is judged by
        // the room it really gets there.
        expectFits(window);
    });
}

// Every route is combined with each of the languages 0, 1 and 2, so a new entry in the table adds
// one test to the suite above and three to this one.
INSTANTIATE_TEST_SUITE_P(EveryRoute, FitJourney,
                         testing::Combine(testing::ValuesIn(routes()), testing::Values(0, 1, 2)),
                         [](const testing::TestParamInfo<std::tuple<Route, int>>& info) {
                             // The language is added to the name because each route occurs three
                             // times and test names must be unique: "Plot" becomes "Plot_"
                             // followed by the name of the language.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    languageName(std::get<1>(info.param));
                         });
