#include "InstrumentJourney.h"
#include "processing/data/POptions.h"
#include "processing/export/ProjectExports.h"
#include "processing/ui/PMainWindow.h"
#include "processing/ui/PMainWindowCentralWidget.h"
#include "processing/ui/project/PDataThreadDialog.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "support/Bytes.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>

#include <algorithm>

namespace {

void selectFile(QWidget& screen, const QString& name)
{
    auto& list = child<QListWidget>(screen);
    list.setCurrentItem(list.findItems(name, Qt::MatchEndsWith).value(0));
}

/// What a value that was not measured or a spacing that does not exist would be written as.
const char* const noValueTexts[] = {"nan", "inf", "3.40282", "340282346638528859811704183484516925440"};

const std::pair<const char*, const char*> exportEntries[] = {
    {"m_koralt2dAction", "k2.bert"}, {"m_koralt3dAction", "k3.bert"}, {"m_res2dinvAction", "r2.dat"},
    {"m_res3dinvAction", "r3.dat"},  {"m_zondres2dAction", "z.z2d"},  {"m_ertlabAction", "e.data"},
    {"m_prosysAction", "p.csv"},     {"m_excelAction", "x.csv"},
};

} // namespace

class ExportJourney : public InstrumentJourney
{
protected:
    /// From the welcome screen: the README tour's template and its schedule, both saved as "Line", and
    /// back on the welcome screen.
    void makeLineSchedule()
    {
        press("m_designPushButton");
        ASSERT_NO_FATAL_FAILURE(makeTourTemplate());
        user.expectSave("Line");
        user.expectMessage("File saved");
        press("m_saveTemplatePushButton");
        user.expectSave("Line");
        user.expectMessage("File saved");
        press("m_makeSchedulePushButton");
        goBack();
        goBack();
        ASSERT_EQ(screenName(), "WelcomeCentralWidget");
    }

    /// From the session menu, without an electrode test: an ERI session of "Line.erisch", up to its enabled
    /// electrodes, which are taken as they are.
    void chooseLineSchedule()
    {
        showTab("m_sessionTab");
        user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
        press("m_startEriSessionPushButton");
        ASSERT_EQ(screenName(), "SEriSessionWizardCentralWidget");
        selectFile(screen(), "Line.erisch");
        user.expectClick<SEnabledElectrodesDialog>();
    }
};

// The first survey of a new operator: the template of the README, measured with the default settings (no
// pause samples) and exported with the default options (chargeability asked for) to every format.
TEST_F(ExportJourney, TheTourSessionWithDefaultSettingsGoesIntoEveryExportWithoutAMissingValue)
{
    ASSERT_NO_FATAL_FAILURE(makeLineSchedule());

    connectInstrument();
    ASSERT_NO_FATAL_FAILURE(chooseLineSchedule());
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
    EXPECT_EQ(exportContent(processing.data(), ProjectFormat::Res2dinv, true, false).buried, 0)
        << "the tour's line lies on the surface";
    // The currents that the README's tour gives at the default output voltage, to a tenth of a milliampere.
    QVector<float> currents;
    for (const PLine& line : processing.data().lxLines()) {
        currents << line.outputCurrent();
        EXPECT_NEAR(line.outputVoltage(), 100, 0.5);
    }
    std::sort(currents.begin(), currents.end());
    EXPECT_NEAR(currents.first(), 36.8, 0.1);
    EXPECT_NEAR(currents.last(), 75.8, 0.1);

    // With the IP curve asked for too, the second time round.
    for (bool ipCurve : {false, true}) {
        POptions::instance()->setIpCurve(ipCurve);
        for (const auto& [action, file] : exportEntries) {
            const QString name = QString(ipCurve ? "ip-" : "") + file;
            user.expectSave(name.section('.', 0, 0));
            user.expectMessage("File saved");
            processing.findChild<QAction*>(action)->trigger();
            const QByteArray content = fileContent("exports/" + name);
            EXPECT_GT(content.count("\r\n"), processing.data().lxLines().size()) << action;
            for (const char* mark : noValueTexts)
                EXPECT_FALSE(content.contains(mark))
                    << action << (ipCurve ? " with the IP curve: " : ": ") << mark;
        }
    }
    EXPECT_TRUE(user.isDone());
}

// A crew measures the same line twice, once with pause samples and once without, and opens both sessions in
// one project: every export still holds every resistivity, and none holds a value that was not measured.
TEST_F(ExportJourney, AProjectOfALineMeasuredWithAndWithoutPauseSamplesGoesIntoEveryExport)
{
    ASSERT_NO_FATAL_FAILURE(makeLineSchedule());
    connectInstrument();

    for (const auto& [pauseSamples, name] :
         {std::pair<const char*, const char*>{"20", "Twenty"}, {"0", "None"}}) {
        ASSERT_NO_FATAL_FAILURE(chooseLineSchedule());
        const QString samples = pauseSamples;
        user.expect<SSettingsDialog>([samples](SSettingsDialog& dialog) {
            auto& combo = child<QComboBox>(dialog, "m_pauseSamplesComboBox");
            combo.setCurrentIndex(combo.findText(samples));
            ASSERT_EQ(combo.currentText(), samples);
            click(dialog, "m_okPushButton");
        });
        press("m_okPushButton");
        ASSERT_TRUE(reaches("SEriSessionCentralWidget"));
        user.expectMessage("Session completed. Open data in processing window?", QMessageBox::No);
        user.expectSave(name);
        user.expectMessage("File saved");
        press("m_startPushButton");
        ASSERT_TRUE(reaches("SSessionMenuCentralWidget")) << name;
        ASSERT_TRUE(user.isDone()) << name;
    }

    goBack();
    press("m_processingPushButton");
    press("m_newEriProjectPushButton");
    for (const char* session : {"Twenty.erises", "None.erises"}) {
        press("m_loadEriSessionPushButton");
        ASSERT_EQ(screenName(), "PEriSessionWizardCentralWidget");
        selectFile(screen(), session);
        press("m_okPushButton");
        ASSERT_EQ(screenName(), "PEriProjectCentralWidget");
    }
    user.expectSave("Mixed");
    user.expect<PDataThreadDialog>([](PDataThreadDialog&) {});
    user.expectMessage("File saved");
    press("m_saveEriProjectPushButton");
    goBack();
    press("m_openEriProjectPushButton");
    selectFile(screen(), "Mixed.eripro");
    press("m_okPushButton");
    ASSERT_TRUE(reaches("PMainWindowCentralWidget"));
    PMainWindow& processing = *qobject_cast<PMainWindowCentralWidget*>(&screen())->mainWindow();
    const PData& data = processing.data();
    int withChargeability = 0;
    for (const PLine& line : data.lxLines())
        withChargeability += int(line.chargeability() < 1e30F);
    ASSERT_EQ(withChargeability * 2, data.lxLines().size()) << "one of two sessions with pause samples";
    ASSERT_TRUE(POptions::instance()->chargeability()) << "the default";
    const int lines = int(data.lxLines().size());
    // The message names what each file left out: the chargeability, and with it asked for the IP curve too
    // in the files that have one; the spreadsheet keeps both, with empty cells.
    const QString chargeabilityNote =
        QString("Lines without chargeability: %1. This format cannot hold a value that was not measured, so "
                "the file was written without chargeability and keeps every resistivity. Disable these lines "
                "and export again to write it for the rest.")
            .arg(lines / 2);
    const QString bothNote =
        QString("Lines without chargeability or a whole IP curve: %1. This format cannot hold a value that "
                "was not measured, so the file was written without chargeability and IP curve and keeps "
                "every resistivity. Disable these lines and export again to write them for the rest.")
            .arg(lines / 2);

    for (bool ipCurve : {false, true}) {
        POptions::instance()->setIpCurve(ipCurve);
        for (const auto& [action, file] : exportEntries) {
            const QString name = QString(ipCurve ? "ip-" : "") + file;
            const bool curveFormat =
                QByteArray(action) == "m_prosysAction" || QByteArray(action) == "m_zondres2dAction";
            user.expectSave(name.section('.', 0, 0));
            user.expectMessage("File saved");
            if (QByteArray(action) != "m_excelAction")
                user.expectMessage(ipCurve && curveFormat ? bothNote : chargeabilityNote);
            processing.findChild<QAction*>(action)->trigger();
            EXPECT_TRUE(user.isDone()) << action;
            const QByteArray content = fileContent("exports/" + name);
            EXPECT_GT(content.count("\r\n"), lines) << action << ": a row for every line";
            for (const char* mark : noValueTexts)
                EXPECT_FALSE(content.contains(mark))
                    << action << (ipCurve ? " with the IP curve: " : ": ") << mark;
        }
    }
    // With the IP curve asked for, the spreadsheet holds the curve of each line measured with pause samples.
    const QList<QByteArray> ipRows = fileContent("exports/ip-x.csv").split('\n');
    const QList<QByteArray> ipCaptions = ipRows.value(0).split(',');
    const int firstIp =
        int(std::find_if(ipCaptions.cbegin(), ipCaptions.cend(),
                         [](const QByteArray& caption) { return caption.startsWith("IP@"); }) -
            ipCaptions.cbegin());
    ASSERT_EQ(ipCaptions.size() - firstIp, 20) << "a column for each pause sample";
    int withCurve = 0;
    for (const QByteArray& row : ipRows.mid(1, lines))
        withCurve += int(!row.split(',').value(firstIp).isEmpty());
    EXPECT_EQ(withCurve, lines / 2);

    // The spreadsheet keeps the chargeability, with an empty cell where it was not measured.
    const QList<QByteArray> rows = fileContent("exports/x.csv").split('\n');
    const int ch = int(rows.value(0).split(',').indexOf("CH [mV/V]"));
    ASSERT_GT(ch, 0);
    int empty = 0;
    for (const QByteArray& row : rows.mid(1, lines))
        empty += int(row.split(',').value(ch).isEmpty());
    EXPECT_EQ(empty, lines / 2);
}
