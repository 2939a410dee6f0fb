#include "InstrumentJourney.h"
#include "design/ui/DArrayTypeDialog.h"
#include "processing/data/POptions.h"
#include "processing/export/ProjectExports.h"
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "support/Bytes.h"

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using ExportJourney = InstrumentJourney;

namespace {

void selectFile(QWidget& screen, const QString& name)
{
    auto& list = child<QListWidget>(screen);
    list.setCurrentItem(list.findItems(name, Qt::MatchEndsWith).value(0));
}

/// Presses and releases the mouse over a cell of the shown unit's grid, as an operator picks it.
void clickCell(QWidget& templateScreen, int spacing, int level)
{
    auto& tabs = child<QTabWidget>(templateScreen, "m_unitTabWidget");
    auto& grid = child<QTableWidget>(*tabs.currentWidget());
    const QModelIndex cell = grid.model()->index(spacing - 1, level - 1);
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
}

} // namespace

// The first survey of a new operator: the template of the README, measured with the default settings (no
// pause samples) and exported with the default options (chargeability asked for) to every format.
TEST_F(ExportJourney, TheTourSessionWithDefaultSettingsGoesIntoEveryExportWithoutAMissingValue)
{
    press("m_designPushButton");
    press("m_newTemplatePushButton");
    ASSERT_EQ(screenName(), "DTemplateBaseCentralWidget");
    choose(screen(), "m_instrumentComboBox", "Dunel");
    choose(screen(), "m_electrodesComboBox", "32");
    auto& spacing = child<QDoubleSpinBox>(screen(), "m_electrodesSpacingDoubleSpinBox");
    spacing.selectAll();
    QTest::keyClicks(&spacing, "1");
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "DTemplateCentralWidget");
    user.expect<DArrayTypeDialog>([](DArrayTypeDialog& dialog) {
        choose(dialog, "m_arrayTypeComboBox", "Dipole-Dipole");
        click(dialog, "m_okPushButton");
    });
    press("m_addUnitPushButton");
    for (const auto& [cellSpacing, level] : {std::pair(1, 1), {1, 2}, {1, 3}, {2, 1}})
        clickCell(screen(), cellSpacing, level);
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
    EXPECT_EQ(child<QProgressBar>(screen(), "m_progressBar").maximum(), 56) << "the tour's steps";

    user.expectMessage("Session completed. Open data in processing window?", QMessageBox::Yes);
    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    press("m_startPushButton");
    ASSERT_TRUE(reaches("PMainWindowCentralWidget"));
    PMainWindow& processing = *qobject_cast<PMainWindowCentralWidget*>(&screen())->mainWindow();
    ASSERT_FALSE(processing.data().lxLines().isEmpty());
    ASSERT_TRUE(POptions::instance()->chargeability()) << "the default";
    EXPECT_EQ(buriedLineCount(processing.data()), 0) << "the tour's line lies on the surface";
    // The currents that the README's tour gives at the default output voltage, to a tenth of a milliampere.
    QVector<float> currents;
    for (const PLine& line : processing.data().lxLines()) {
        currents << line.outputCurrent();
        EXPECT_NEAR(line.outputVoltage(), 100, 0.5);
    }
    std::sort(currents.begin(), currents.end());
    EXPECT_NEAR(currents.first(), 36.8, 0.1);
    EXPECT_NEAR(currents.last(), 75.8, 0.1);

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
