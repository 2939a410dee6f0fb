#include "InstrumentJourney.h"
#include "processing/data/POptions.h"
#include "processing/export/ProjectExports.h"
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "support/Bytes.h"

#include <QListWidget>

using ExportJourney = InstrumentJourney;

namespace {

void selectFile(QWidget& screen, const QString& name)
{
    auto& list = child<QListWidget>(screen);
    list.setCurrentItem(list.findItems(name, Qt::MatchEndsWith).value(0));
}

} // namespace

// The first survey of a new operator: the template of the README, measured with the default settings (no
// pause samples) and exported with the default options (chargeability asked for) to every format.
TEST_F(ExportJourney, TheTourSessionWithDefaultSettingsGoesIntoEveryExportWithoutAMissingValue)
{
    press("m_designPushButton");
    ASSERT_NO_FATAL_FAILURE(makeTemplate("Dunel"));
    user.expectSave("Line");
    user.expectMessage("File saved");
    press("m_saveTemplatePushButton");
    user.expectSave("Line");
    user.expectMessage("File saved");
    press("m_makeSchedulePushButton");
    goBack();
    goBack();
    ASSERT_EQ(screenName(), "WelcomeCentralWidget");

    connectInstrument();
    showTab("m_sessionTab");
    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_startEriSessionPushButton");
    ASSERT_EQ(screenName(), "SEriSessionWizardCentralWidget");
    selectFile(screen(), "Line.erisch");
    user.expectClick<SEnabledElectrodesDialog>();
    user.expectClick<SSettingsDialog>();
    press("m_okPushButton");
    ASSERT_TRUE(reaches("SEriSessionCentralWidget"));

    user.expectMessage("Session completed. Open data in processing window?", QMessageBox::Yes);
    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    press("m_startPushButton");
    ASSERT_TRUE(reaches("PMainWindowCentralWidget"));
    PMainWindow& processing = *qobject_cast<PMainWindowCentralWidget*>(&screen())->mainWindow();
    ASSERT_FALSE(processing.data().lxLines().isEmpty());
    ASSERT_TRUE(POptions::instance()->chargeability()) << "the default";
    EXPECT_EQ(buriedLineCount(processing.data()), 0) << "the tour's line lies on the surface";

    const std::pair<const char*, const char*> entries[] = {
        {"m_koralt2dAction", "k2.bert"}, {"m_koralt3dAction", "k3.bert"}, {"m_res2dinvAction", "r2.dat"},
        {"m_res3dinvAction", "r3.dat"},  {"m_zondres2dAction", "z.z2d"},  {"m_ertlabAction", "e.data"},
        {"m_prosysAction", "p.csv"},     {"m_excelAction", "x.csv"},
    };
    // With the IP curve asked for too, the second time round.
    for (bool ipCurve : {false, true}) {
        POptions::instance()->setIpCurve(ipCurve);
        for (const auto& [action, file] : entries) {
            const QString name = QString(ipCurve ? "ip-" : "") + file;
            user.expectSave(name.section('.', 0, 0));
            user.expectMessage("File saved");
            processing.findChild<QAction*>(action)->trigger();
            const QByteArray content = fileContent("exports/" + name);
            EXPECT_GT(content.count("\r\n"), processing.data().lxLines().size()) << action;
            EXPECT_FALSE(content.contains("nan")) << action << (ipCurve ? " with the IP curve" : "");
        }
    }
    EXPECT_TRUE(user.isDone());
}
