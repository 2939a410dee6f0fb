/*
 * Drives the schedule screens as an operator would, with real widgets, files and settings. Dialogs
 * and messages are announced to an Operator before the action that opens them, and the tests then
 * check labels, files and signals. The helpers cover the two recurring paths: reading a duration
 * from the estimate dialog, and catching the schedule that the wizard compiles.
 */
#include "../data/Lines.h"
#include "compiler/Array.h"
#include "core/SettingsStore.h"
#include "design/ui/DElectreWizardCentralWidget.h"
#include "design/ui/DEstimateDurationDialog.h"
#include "design/ui/DPlotCentralWidget.h"
#include "design/ui/DRemoteElectrodesDialog.h"
#include "design/ui/DScheduleCentralWidget.h"
#include "design/ui/DScheduleWizardCentralWidget.h"
#include "design/ui/DTemplateCentralWidget.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

#include <gtest/gtest.h>

namespace {

// Three electrodes 1 m apart and one quadripole. After its running number it has A = 1, B = 0, M =
// 2 and N = 3, where 0 is the remote electrode.
const QByteArray sequence = "# X Y Z\n1 0 0 0\n2 1 0 0\n3 2 0 0\n# A B M N\n1 1 0 2 3\n";

// Opens a new dialog, so the result shows what the settings hold at this moment. It is never
// accepted and so leaves them unchanged.
QString estimate(int steps)
{
    DEstimateDurationDialog dialog(steps);
    dialog.show();
    return child<QLabel>(dialog, "m_durationLabel").text();
}

void expectEstimate(Operator& user, const QString& duration)
{
    // The duration is captured by value because the callback runs later, when the click opens the
    // dialog. Rejecting it keeps the settings as they are.
    user.expect<DEstimateDurationDialog>([duration](DEstimateDurationDialog& dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "m_durationLabel").text(), duration);
        dialog.reject();
    });
}

/// The compiled schedule that the wizard hands on, if it does.
std::optional<SEriData> compiledBy(DScheduleWizardCentralWidget& wizard, const QString& path)
{
    std::optional<SEriData> compiled;
    // The slot writes into a local variable by reference, so it must be disconnected before this
    // function returns. The result stays empty if the signal does not come while compileSchedule()
    // runs, which is how the tests recognise a refused file.
    const QMetaObject::Connection connection =
        QObject::connect(&wizard, &DScheduleWizardCentralWidget::s_compiledSchedule,
                         [&](const SEriData& data) { compiled = data; });
    wizard.compileSchedule(path);
    QObject::disconnect(connection);
    return compiled;
}

} // namespace

TEST(DEstimateDurationDialog, EstimatesAndRemembersOnOk)
{
    EXPECT_EQ(estimate(460), "00:08:26");
    {
        DEstimateDurationDialog dialog(1);
        dialog.show();
        screenshot(dialog);
        EXPECT_EQ(child<QComboBox>(dialog, "m_pulseComboBox").count(), 20);
        EXPECT_EQ(child<QComboBox>(dialog, "m_pauseComboBox").itemText(1), "200");
        // One step with one stacking lasts 220 ms * (1 + 2) = 660 ms, which shows as zero seconds.
        choose(dialog, "m_stackingsComboBox", "1");
        EXPECT_EQ(child<QLabel>(dialog, "m_durationLabel").text(), "00:00:00");
        choose(dialog, "m_pulseComboBox", "4000");
        choose(dialog, "m_pauseComboBox", "4000");
        dialog.reject();
    }
    EXPECT_EQ(estimate(460), "00:08:26") << "closing forgets the choice";
    {
        // Three stackings apply again, since the choice of 1 was rejected: 8000 ms * 5 * 10000
        // steps = 400000 s, or 111 h 6 min 40 s.
        DEstimateDurationDialog dialog(10000);
        dialog.show();
        choose(dialog, "m_pulseComboBox", "4000");
        choose(dialog, "m_pauseComboBox", "4000");
        EXPECT_EQ(child<QLabel>(dialog, "m_durationLabel").text(), "111:06:40");
        click(dialog, "m_okPushButton");
    }
    EXPECT_EQ(estimate(10000), "111:06:40");

    // Settings outside the offered choices must still give a usable estimate. With the pause of
    // 4000 ms remembered from above, the expected 50 s fits a pulse of 200 ms and 10 stackings:
    // 4200 ms * 12 = 50400 ms.
    SettingsStore("DEstimateDurationDialog").setValue("m_stackingsComboBox", 50);
    SettingsStore("DEstimateDurationDialog").setValue("m_pulseComboBox", -3);
    EXPECT_EQ(estimate(1), "00:00:50");
}

TEST(DScheduleWizardCentralWidget, CompilesForTheModelOfTheFirstLine)
{
    // Both files exist before the wizard is made, so that its list can hold them. They take items
    // 0 and 1, ahead of the example at item 2.
    makeFile("schedules/Bad.erisch", "Bovra\n#XYZ\n1 0 0 0\n");
    makeFile("schedules/Blank.erisch", "Bovra \n");
    Operator user;
    DScheduleWizardCentralWidget wizard;
    wizard.show();
    screenshot(wizard);
    const auto& list = child<QListWidget>(wizard);
    ASSERT_EQ(list.count(), 3);

    const std::optional<SEriData> example = compiledBy(wizard, list.item(2)->text());
    ASSERT_TRUE(example);
    EXPECT_EQ(example->eriDataInfo().instrumentName(), "Bovra");
    EXPECT_FALSE(example->inputEriData().isEmpty());

    user.expectMessage("Line 5: can not find quadripoles entries");
    EXPECT_FALSE(compiledBy(wizard, list.item(0)->text()));
    // The first line is compared as it stands: the trailing blank makes it a different, unknown
    // model.
    user.expectMessage("Instrument \"Bovra \" is not supported");
    EXPECT_FALSE(compiledBy(wizard, list.item(1)->text()));
    user.expectMessage("No such file or directory");
    EXPECT_FALSE(compiledBy(wizard, "schedules/Gone.erisch"));
}

TEST(DScheduleCentralWidget, ListsTheStepsAndEstimatesTheirDuration)
{
    Operator user;
    DScheduleWizardCentralWidget wizard;
    // The wizard is never shown; it only supplies a compiled schedule for the view.
    const std::optional<SEriData> example = compiledBy(wizard, "schedules/Example.erisch");
    ASSERT_TRUE(example);
    DScheduleCentralWidget view(*example);
    view.resize(1024, 600);
    view.show();
    screenshot(view);
    auto& list = child<QListView>(view, "m_listWidget");
    // Rows may exist before the view has laid them out, so the wait also asks for a visible
    // rectangle of the first row. Scrolling earlier could work with missing geometry.
    ASSERT_TRUE(waitUntil([&] {
        return list.model()->rowCount() > 0 && !list.visualRect(list.model()->index(0, 0)).isEmpty();
    }));
    list.scrollToBottom();
    settle();
    screenshot(view);
    const QAbstractItemModel& rows = *list.model();
    EXPECT_EQ(rows.index(0, 0).data().toString(), "Bovra");
    // The last row is the last step, numbered from 1. The tab and the line break around the number
    // rule out a partial match, such as #46 within #460.
    EXPECT_TRUE(rows.index(rows.rowCount() - 1, 0)
                    .data()
                    .toString()
                    .contains(QStringLiteral("\t#%1\n").arg(example->inputEriData().size())));

    const int steps = example->inputEriData().size();
    // Expects the defaults, 220 ms and 3 + 2 cycles per step, so no choice from another test may
    // linger in the settings. The hour is fixed at 00, which holds for up to 3272 steps of 1100
    // ms.
    expectEstimate(user,
                   QStringLiteral("00:%1").arg(QTime(0, 0).addMSecs(220 * 5 * steps).toString("mm:ss")));
    click(view, "m_estimateDurationPushButton");
}

TEST(DTemplateCentralWidget, EstimatesTheDurationOfItsSchedule)
{
    Operator user;
    // Wenner Alpha of level 1 on 6 electrodes: three quadripoles, one step each.
    DTemplateCentralWidget screen({}, line(6), {unit(Array::WennerAlpha, {{1, 1}})});
    screen.show();
    // Three steps of 1100 ms are 3300 ms, cut to 3 s.
    expectEstimate(user, "00:00:03");
    click(screen, "m_estimateDurationPushButton");

    DTemplateCentralWidget empty({}, line(3), {});
    empty.show();
    user.expectMessage("The template has no quadripole to measure");
    click(empty, "m_estimateDurationPushButton");

    // This template has no units either, yet the message names the instrument: that check comes
    // before the one for quadripoles.
    DTemplateBase foreign = line(6);
    foreign.setInstrumentName("Unknown");
    DTemplateCentralWidget unknown({}, foreign, {});
    unknown.show();
    user.expectMessage("Instrument \"Unknown\" is not supported");
    click(unknown, "m_estimateDurationPushButton");
}

TEST(DElectreWizardCentralWidget, ConvertsASequenceIntoASchedule)
{
    makeFile("electre/Survey.txt", sequence);
    makeFile("electre/a.txt.b.txt", "# X Y Z\n");
    Operator user;
    {
        DElectreWizardCentralWidget wizard;
        wizard.show();
        screenshot(wizard);
        choose(wizard, "m_instrumentComboBox", "Bovra");

        // The expected dialogs follow the order of the conversion: remote electrodes, file name,
        // then the result.
        user.expect<DRemoteElectrodesDialog>([](DRemoteElectrodesDialog& dialog) {
            EXPECT_EQ(child<QRadioButton>(dialog, "m_xabymnRadioButton").text(), " 0: A and B, 49: M and N");
            // Swaps the remote electrodes: A and B now use 49, so the B = 0 of the sequence is
            // written as 1:49 below.
            click(dialog, "m_yabxmnRadioButton");
            click(dialog, "m_okPushButton");
        });
        user.expect<SaveDialog>([](SaveDialog& dialog) {
            EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "Survey");
            click(dialog, "m_okPushButton");
        });
        user.expectMessage("File saved");
        // No file is picked first, so OK works on the wizard's own selection, which the suggested
        // name shows to be Survey.txt.
        click(wizard, "m_okPushButton");
        EXPECT_TRUE(fileContent("schedules/Survey.erisch").startsWith("Bovra\n#XYZ\n"));
        EXPECT_TRUE(fileContent("schedules/Survey.erisch").endsWith("ABMN ELECTRE\n1:1 1:49 1:2 1:3\n"));

        // Answering No ends the import quietly; no "File saved" is expected after it.
        user.expectClick<DRemoteElectrodesDialog>();
        user.expectSave("Survey");
        user.expectMessage("Overwrite existing file?", QMessageBox::No);
        wizard.importSequence("electre/Survey.txt");

        // Rejecting the remote electrodes ends the import before a file name is asked for.
        user.expect<DRemoteElectrodesDialog>([](DRemoteElectrodesDialog& dialog) { dialog.reject(); });
        wizard.importSequence("electre/Survey.txt");

        user.expectClick<DRemoteElectrodesDialog>();
        user.expect<SaveDialog>([](SaveDialog& dialog) {
            // Every ".txt" is dropped from the suggestion, not just the last one: a.txt.b.txt
            // becomes a.b.
            EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "a.b");
            dialog.reject();
        });
        // Until now this file had only a header; with a full sequence the import gets as far as
        // the save dialog.
        makeFile("electre/a.txt.b.txt", sequence);
        wizard.importSequence("electre/a.txt.b.txt");

        // The remote electrodes are asked for before the file is opened, so a missing file is
        // reported only after that dialog.
        user.expectClick<DRemoteElectrodesDialog>();
        user.expectMessage("No such file or directory");
        wizard.importSequence("electre/Gone.txt");
    }
    // The first wizard is gone by now, so the instrument must come from the stored settings.
    DElectreWizardCentralWidget again;
    EXPECT_EQ(child<QComboBox>(again, "m_instrumentComboBox").currentText(), "Bovra");
}

TEST(DElectreWizardCentralWidget, AScheduleThatDoesNotFitKeepsTheOldOne)
{
    makeFile("electre/Survey.txt", sequence);
    makeFile("schedules/Survey.erisch", "old");
    Operator user;
    DElectreWizardCentralWidget wizard;
    wizard.show();
    choose(wizard, "m_instrumentComboBox", "Bovra");
    user.expectClick<DRemoteElectrodesDialog>();
    user.expectSave("Survey");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File too large");
    {
        // The limit lives only as long as this block, so it covers the import and not the checks
        // after it.
        const FileSizeLimit full(0);
        wizard.importSequence("electre/Survey.txt");
    }
    // Proves that the import got as far as the failed write. Without this, the old content would
    // also be found if it had stopped at an earlier dialog.
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(fileContent("schedules/Survey.erisch"), "old");
}

TEST(DPlotCentralWidget, ElectrodesOnTopPointsBelow)
{
    QVector<QPointF> electrodes;
    // 48 electrodes at 5 m reach from 0 to 47 * 5 = 235 m, the upper bound expected of the bottom
    // axis. The top axis counts the same electrodes from 1 to 48.
    for (int electrode = 0; electrode < 48; ++electrode)
        electrodes << QPointF(electrode * 5, 0);
    const QList<QPair<QColor, QVector<QPointF>>> cells = {{Qt::red, {{7.5, 2.1}, {12.5, 2.1}}}};
    DPlotCentralWidget screen("Schlumberger", electrodes, cells);
    screen.resize(1024, 600);
    screen.show();
    screenshot(screen);
    EXPECT_EQ(screen.windowTitle(), "Plot: Schlumberger");
    const auto& plot = child<QwtPlot>(screen);
    EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xTop).lowerBound(), 1);
    EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xTop).upperBound(), 48);
    EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 235);
    // The inverted left axis makes depth grow downwards, which puts the electrodes at 0 on top.
    EXPECT_TRUE(plot.axisScaleEngine(QwtPlot::yLeft)->testAttribute(QwtScaleEngine::Inverted));
    // One curve for the electrodes and one for the single colour, whose two points share it.
    EXPECT_EQ(plot.itemList(QwtPlotItem::Rtti_PlotCurve).size(), 2);
}

TEST(DesignScreens, EveryScreenHasItsHelpPageInEveryLanguage)
{
    // The pages are looked up among the resources built into the program, 12 names in 3 languages.
    // A new name in this list therefore needs its page in all three; the failure text tells which
    // one is absent.
    const QStringList pages = {"DArrayTypeDialog",
                               "DConfigureDialog",
                               "DDesignMenuCentralWidget",
                               "DDesignWizardCentralWidget",
                               "DElectreWizardCentralWidget",
                               "DEstimateDurationDialog",
                               "DRemoteElectrodesDialog",
                               "DScheduleCentralWidget",
                               "DScheduleWizardCentralWidget",
                               "DTemplateBaseCentralWidget",
                               "DTemplateCentralWidget",
                               "DTemplateUnitWidget"};
    for (const char* language : {"eng", "rus", "esp"}) {
        for (const QString& page : pages)
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/html/%1/%2.html").arg(language, page)))
                << language << ' ' << page.toStdString();
    }
}
