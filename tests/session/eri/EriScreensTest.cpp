/*
 * Plays an operator at the session screen and at the wizard that starts or continues a session,
 * with a simulated instrument behind them. The tests check the outcome in three places: the
 * signals and widgets, the files under sessions/, and the messages that the instrument received.
 * The expected dialogs are queued in `user`, in their order of appearance, before the click or
 * close() that brings them up, because the answers are given while that dialog is open. Settings,
 * hub count and electrode test results outlive a test, so the tests that change them set them
 * back.
 */
#include "EriFixture.h"
#include "core/FileNamePrediction.h"
#include "core/Hubs.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "link/protocol/STaskManager.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/SFailureDialog.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "session/eri/SEriSessionCentralWidget.h"
#include "session/eri/SEriSessionWizardCentralWidget.h"
#include "session/eri/SEriWidget.h"
#include "support/Fit.h"
#include "support/Sandbox.h"
#include "widgets/DataTableWidget.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace {

// One test compares this with the whole text of the box, so it has to follow the wording of the
// question exactly.
const QString completion = "Session completed. Open data in processing window?";

// A missing file and an empty one both give an empty array, so a test that uses the result as its
// reference first asserts that it holds something.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SEriData readSession(const QString& path)
{
    SEriData data;
    // A file that cannot be read fails the test but does not stop it; the caller then goes on with
    // whatever `data` holds.
    EXPECT_TRUE(readEriSession(path, data)) << qPrintable(path);
    return data;
}

/// The screen's answers to leaving.
struct Leaving
{
    // The connection keeps the address of this object, so the object has to stay where it is while
    // the screen can close. It counts instead of setting a flag, so that closing twice would show
    // up as 2.
    explicit Leaving(SEriSessionCentralWidget& screen)
    {
        QObject::connect(&screen, &CentralWidget::s_centralWidgetClosed, [this] { ++closed; });
    }
    int closed = 0;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT leaves just this helper: the calling test is marked as failed but goes on. Opening
    // with WriteOnly empties an existing file first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// The files the wizard lists.
QStringList listed(const QWidget& wizard)
{
    QStringList items;
    const auto& list = child<QListWidget>(wizard, "m_listWidget");
    for (int i = 0; i < list.count(); ++i)
        items.append(list.item(i)->text());
    return items;
}

/// Opens `file` by a double click on its item.
void openListed(QWidget& wizard, const QString& fileName)
{
    auto& list = child<QListWidget>(wizard, "m_listWidget");
    for (int i = 0; i < list.count(); ++i) {
        // The slash makes the whole file name match: "Cut.erises" does not open a file called
        // "Uncut.erises".
        if (list.item(i)->text().endsWith('/' + fileName)) {
            // The signal is emitted directly, so the item need not be scrolled into view. The
            // search ends here, since the wizard's dialogs run inside this call and the list is
            // not to be walked further after them.
            emit list.itemDoubleClicked(list.item(i));
            return;
        }
    }
    ADD_FAILURE() << "not listed: " << qPrintable(fileName);
}

} // namespace

// The first attempt is answered with Cancel and has to leave the screen open, the second with No
// and has to close it. Both are tried on one screen, which shows that Cancel does not block a
// later close.
TEST_F(EriSessionTest, LeavingWithoutSavingStillWritesTheAutosave)
{
    SEriSessionCentralWidget screen({}, exampleSession(2));
    screen.show();
    Leaving leaving(screen);
    user.expectMessage("Save current session?", QMessageBox::Cancel);
    screen.close();
    EXPECT_EQ(leaving.closed, 0);
    user.expectMessage("Save current session?", QMessageBox::No);
    screen.close();
    EXPECT_EQ(leaving.closed, 1);
    // Nothing was measured, so the autosave has to hold the two steps as still pending.
    EXPECT_EQ(inputs(readSession("sessions/AutoSave.erises").inputEriData()),
              inputs(exampleSession(2).inputEriData()));
}

TEST_F(EriSessionTest, AFailedAutosaveIsSilentAndKeepsThePreviousOne)
{
    // This shorter session makes the autosave that the failing one must leave alone.
    SEriSessionCentralWidget screen({}, exampleSession(2));
    screen.autoSave();
    screen.finishAutoSave();
    const QByteArray previous = fileBytes("sessions/AutoSave.erises");
    ASSERT_FALSE(previous.isEmpty());
    SEriSessionCentralWidget longer({}, exampleSession());
    {
        // The limit is the size of the two-step file. The complete session needs more bytes than
        // that, so its write fails part of the way through; writing straight over the old file
        // would then change it.
        const FileSizeLimit full(previous.size());
        longer.autoSave(); // no dialog is expected
        // The autosave is finished inside the block, while the limit still holds; after it the
        // write could succeed.
        longer.finishAutoSave();
    }
    EXPECT_EQ(fileBytes("sessions/AutoSave.erises"), previous);
}

// Each answer is tried twice on the same screen: first with no room on the disk, where the screen
// has to stay open, then with room, where it has to close.
TEST_F(EriSessionTest, LeavingOnAFullDiskSaysWhyAndKeepsTheScreenAndTheOldFiles)
{
    // Saved, or left with the autosave as the only copy: either way a file that cannot be written is told.
    const std::pair<QMessageBox::StandardButton, QString> answers[] = {
        {QMessageBox::Yes, "sessions/Line3.erises"}, {QMessageBox::No, "sessions/AutoSave.erises"}};
    for (const auto& [answer, path] : answers) {
        SCOPED_TRACE(qPrintable(path));
        // Three bytes that are no session make it plain afterwards whether the file was touched.
        writeFile(path, "old");
        SEriSessionCentralWidget screen("Line3", exampleSession(2));
        screen.show();
        Leaving leaving(screen);
        user.expectMessage("Save current session?", answer);
        // Answering Yes leads through two more dialogs. The overwrite question comes because the
        // file was created just above; the autosave replaces its file without asking.
        if (answer == QMessageBox::Yes) {
            user.expectSave("Line3");
            user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        }
        user.expectMessage("File too large");
        {
            // With a limit of 0 not a single byte can be written. The block ends before the second
            // attempt, which needs the space.
            const FileSizeLimit full(0);
            screen.close();
        }
        // This shows that the error message did come up: an expectation that is not met stays in
        // the queue.
        EXPECT_TRUE(user.isDone());
        EXPECT_EQ(leaving.closed, 0);
        EXPECT_EQ(fileBytes(path), "old");

        user.expectMessage("Save current session?", QMessageBox::No);
        screen.close();
        EXPECT_EQ(leaving.closed, 1);
        // In the second pass this is the very file that held "old", so the successful autosave has
        // replaced it.
        EXPECT_EQ(readSession("sessions/AutoSave.erises").inputEriData().size(), 2);
    }
}

// The screen closes while the instrument is still busy with the first step. It lives on in this
// scope, so a late answer still has a receiver, and the test can see whether it was stored.
TEST_F(EriSessionTest, LeavingWhileAStepIsMeasuredDropsItsLateAnswer)
{
    link.reset();
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
    // A fast instrument might answer before close() is reached. Without that option the step takes
    // long enough to be left under way.
    options.fast = false;
    link = std::make_unique<SimulatedLink>(options);
    ASSERT_TRUE(link->isConnected());
    SEriSessionCentralWidget screen({}, exampleSession(3));
    screen.show();
    Leaving leaving(screen);
    click(screen, "m_startPushButton");
    // The step has to be with the instrument before the screen closes, or there would be no late
    // answer to drop.
    ASSERT_TRUE(waitUntil([&] { return link->receivedCount(MessageType::Eri) == 1; }));
    user.expectMessage("Save current session?", QMessageBox::No);
    screen.close();
    EXPECT_EQ(leaving.closed, 1);
    // The spy starts after the screen has closed, so whatever it catches is a reply sent after
    // leaving.
    QSignalSpy replied(&link->simulator(), &Simulator::s_replied);
    ASSERT_TRUE(waitUntil([&] { return !replied.isEmpty(); })) << "the instrument finishes the step";
    // The spy fires at the instrument's end. The client needs some time to receive the reply, and
    // without it the next check would pass before the answer arrived.
    settle();
    EXPECT_TRUE(screen.eriData().outputEriData().isEmpty()) << "the answer came after the file was written";
    EXPECT_EQ(link->receivedCount(MessageType::Cancel), 0) << "leaving does not stop the instrument";
    EXPECT_EQ(link->receivedCount(MessageType::Eri), 1);
}

// With name prediction on, a continued session is offered its own name again even though the file
// exists; the number moves on once it is saved. Here "Line1.5" is offered and saved, and the next
// prediction is "Line1.6".
TEST_F(EriSessionTest, SavesUnderTheContinuedNameAndCountsOnFromIt)
{
    Settings::instance()->setFileNamePrediction(true);
    const SEriData session = exampleSession(2);
    // An empty session is enough to occupy the name, which brings up the overwrite question. The
    // real content is checked after saving.
    ASSERT_TRUE(writeEriSession("sessions/Line1.5.erises", SEriData()));
    SEriSessionCentralWidget screen("Line1.5", session);
    screen.show();
    Leaving leaving(screen);
    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expect<SaveDialog>([](SaveDialog& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "Line1.5");
        click(dialog, "m_okPushButton");
    });
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File saved");
    screen.close();
    EXPECT_EQ(leaving.closed, 1);
    EXPECT_EQ(inputs(readSession("sessions/Line1.5.erises").inputEriData()), inputs(session.inputEriData()));
    EXPECT_EQ(predictFileName(".erises"), "Line1.6");
    // The settings object is shared by the whole process, so the option is switched off again for
    // the tests that follow.
    Settings::instance()->setFileNamePrediction(false);
}

TEST_F(EriSessionTest, AFailedSaveKeepsTheScreenAndTheOldFile)
{
    const QByteArray old = "an older session";
    writeFile("sessions/Line3.erises", old);
    SEriSessionCentralWidget screen("Line3", exampleSession());
    screen.show();
    Leaving leaving(screen);
    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expectSave("Line3");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    // The wording of the error is left open here; the check is that a message appears and that it
    // does not report success.
    user.expect<MsgBox>([](MsgBox& box) {
        EXPECT_NE(box.text(), "File saved");
        box.accept();
    });
    {
        // Unlike a limit of 0, 100 bytes let the write begin and then break it off, which would
        // leave a cut file if the old one were written over directly.
        const FileSizeLimit full(100);
        screen.close();
    }
    EXPECT_EQ(leaving.closed, 0);
    EXPECT_EQ(fileBytes("sessions/Line3.erises"), old);

    // The same answers are given again without the limit. The session must have survived the
    // failed attempt in memory to be saved complete now.
    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expectSave("Line3");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File saved");
    screen.close();
    EXPECT_EQ(leaving.closed, 1) << "nothing was lost from memory";
    EXPECT_EQ(readSession("sessions/Line3.erises").inputEriData().size(),
              exampleSession().inputEriData().size());
}

// After the last step and a No to processing, the save dialog opens without the question whether
// to save. Cancelling it keeps the screen, and a later close() asks that question after all, as
// the session is still unsaved.
TEST_F(EriSessionTest, ACompletedSessionGoesStraightToTheSaveDialog)
{
    SEriSessionCentralWidget screen({}, exampleSession(2));
    screen.show();
    Leaving leaving(screen);
    user.expectMessage(completion, QMessageBox::No);
    user.expect<SaveDialog>([](SaveDialog& dialog) { dialog.reject(); });
    click(screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    EXPECT_EQ(leaving.closed, 0) << "the save dialog was cancelled";
    user.expectMessage("Save current session?", QMessageBox::No);
    screen.close();
    EXPECT_EQ(leaving.closed, 1);
    EXPECT_EQ(readSession("sessions/AutoSave.erises").outputEriData().size(), 2);
}

// The session ends while the settings dialog is open above the screen. The screen has to wait for
// that dialog: if it were deleted first, the dialog's result would have no receiver, and the new
// settings would be missing from the saved file.
TEST_F(EriSessionTest, ASessionThatEndsUnderTheSettingsDialogLeavesOnceTheDialogIsDone)
{
    struct Case
    {
        const char* name;
        int steps;
        bool lastStepFails; // then skipped in the failure dialog, which ends the session too
        int measured;
    };
    // "Ended" measures both of its steps. "Skipped" has one step, which fails and is skipped, so
    // that session completes with nothing measured.
    for (const Case& c : {Case{"Ended", 2, false, 2}, Case{"Skipped", 1, true, 0}}) {
        SCOPED_TRACE(c.name);
        // Deleted from the event loop once closed, as the main window does.
        QPointer<SEriSessionCentralWidget> screen = new SEriSessionCentralWidget({}, exampleSession(c.steps));
        int closed = 0;
        QObject::connect(screen, &CentralWidget::s_centralWidgetClosed, [&] {
            ++closed;
            screen->deleteLater();
        });
        screen->show();
        bool ended = false;
        // This handler stays in the settings dialog while the event loop runs on, so that the
        // session can finish and its completion question can be answered on top of the dialog.
        user.expect<SSettingsDialog>([&](SSettingsDialog& dialog) {
            EXPECT_TRUE(waitUntil([&] { return ended; }));
            // The No to processing has been clicked by now; this gives a screen that would leave
            // too early the time to do so.
            settle();
            EXPECT_EQ(closed, 0) << "the screen left under the open dialog";
            // If the screen has gone against expectation, the dialog is closed without being
            // filled in, and the test fails by its checks and not by a crash.
            if (!screen) {
                dialog.reject();
                return;
            }
            choose(dialog, "m_minimumStackingsComboBox", "4");
            click(dialog, "m_okPushButton");
        });
        if (c.lastStepFails) {
            // The failure is ordered before Start is clicked, so it meets the one step of this
            // case.
            link->simulator().orderFailure(Failure::ErrorReport, MessageType::Eri);
            user.expectClick<SErrorDialog>();
            user.expectClick<SFailureDialog>("m_skipPushButton");
        }
        user.expect<MsgBox>([&](MsgBox& box) {
            EXPECT_EQ(box.text(), completion);
            // The flag is set before the click, because the settings handler further down the call
            // stack waits for it.
            ended = true;
            box.button(QMessageBox::No)->click();
        });
        user.expectSave(c.name);
        user.expectMessage("File saved");

        // Measuring, and the settings changed meanwhile.
        click(*screen, "m_startPushButton");
        // The button for changing settings sits on this tab, so the tab is brought to the front
        // before the click.
        child<QTabWidget>(*screen, "m_tabWidget").setCurrentWidget(&child(*screen, "m_settingsTab"));
        click(*screen, "m_changePushButton");
        // Waiting for the screen to be gone as well covers deleteLater(), which takes effect when
        // control is back in the event loop.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && !screen; }));
        EXPECT_EQ(closed, 1);
        // What the instrument took is what the saved session says it measured with.
        EXPECT_EQ(link->settings().minimumStackings(), 4);
        const SEriData saved = readSession(QString("sessions/%1.erises").arg(c.name));
        EXPECT_EQ(saved.outputEriData().size(), c.measured);
        EXPECT_EQ(saved.eriDataInfo().eriSettings().minimumStackings(), 4);
        SettingsTask earlier = link->settings(); // the next case starts from other settings
        earlier.setMinimumStackings(3);
        ASSERT_TRUE(link->sendSettings(earlier));
    }
}

// The screen is closed from inside the handler of the second result, so the question opens while
// the loop would send its third step. Measuring has to pause until the answer is Cancel and then
// run to the end without another click.
TEST_F(EriSessionTest, MeasuringWaitsWhileTheLeavingQuestionsAreOpen)
{
    SEriSessionCentralWidget screen({}, exampleSession());
    screen.show();
    const int steps = exampleSession().inputEriData().size();
    Leaving leaving(screen);
    user.expect<MsgBox>([&](MsgBox& box) {
        // Time passes with the question open. If the loop did not pause, more steps would go out
        // and the counts below would differ.
        settle();
        // The step under way is stored; no further one goes out, and no question of the loop comes.
        EXPECT_EQ(link->receivedCount(MessageType::Eri), screen.eriData().outputEriData().size());
        box.button(QMessageBox::Cancel)->click();
    });
    QObject::connect(screen.findChild<SEriWidget*>(), &SEriWidget::s_eriResult, &screen, [&] {
        // The test is for exactly 2, so that the third and later results do not close the screen
        // again.
        if (screen.eriData().outputEriData().size() == 2)
            screen.close();
    });
    // This is queued behind the leaving question. If completion were asked while that question was
    // still open, the order would not fit.
    user.expectMessage(completion, QMessageBox::Yes);
    QSignalSpy processing(&screen, &SEriSessionCentralWidget::s_quickProcessing);
    click(screen, "m_startPushButton");
    // Yes to processing is the end of this run, so the signal serves as the sign that all steps
    // are done.
    ASSERT_TRUE(waitUntil([&] { return !processing.isEmpty(); }));
    EXPECT_EQ(screen.eriData().outputEriData().size(), steps) << "measuring went on after Cancel";
    EXPECT_EQ(leaving.closed, 0);
    screen.findChild<SEriWidget*>()->end();
}

// Two things happen at different times here: the error itself is reported at once, over the open
// question, while the choice between skip, retry and stop waits until the operator has decided to
// stay.
TEST_F(EriSessionTest, AnErrorUnderTheLeavingQuestionIsShownAndAskedAboutOnceTheScreenStays)
{
    link.reset();
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
    // The step has to be under way when the link is dropped, so the instrument must not be a fast
    // one.
    options.fast = false;
    link = std::make_unique<SimulatedLink>(options);
    ASSERT_TRUE(link->isConnected());
    const SEriData session = exampleSession(2);
    SEriSessionCentralWidget screen({}, session);
    screen.show();
    Leaving leaving(screen);
    click(screen, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return link->receivedCount(MessageType::Eri) == 1; }));

    user.expect<MsgBox>([&](MsgBox& box) {
        link->simulator().dropLinks();
        // The error record shows that the screen has noticed the lost link, so the wait below
        // tests its reaction and not the delay of the network.
        EXPECT_TRUE(waitUntil([&] { return !screen.eriData().eriDataInfo().errorRecords().isEmpty(); }));
        settle(); // a failure question here would fail the test
        box.button(QMessageBox::Cancel)->click();
    });
    user.expectClick<SErrorDialog>();                     // at once
    user.expectClick<SFailureDialog>("m_stopPushButton"); // once the screen stays
    screen.close();
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(leaving.closed, 0);
    EXPECT_FALSE(child(screen, "m_startPushButton").isHidden());
    // Stop keeps the interrupted step: both steps are pending again, in their old order.
    EXPECT_EQ(inputs(screen.eriData().inputEriData()), inputs(session.inputEriData()));
    screen.findChild<SEriWidget*>()->end();
}

TEST_F(EriSessionTest, TheScreenShowsTheSessionInItsTabs)
{
    // A bare measuring widget produces the five results; the screen under test then opens them
    // like a continued session.
    SEriWidget measuring(exampleSession(5));
    user.expectMessage(completion, QMessageBox::No);
    measuring.show();
    click(measuring, "m_startPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
    SEriData continued = measuring.eriData();
    SEriDataInfo info = continued.eriDataInfo();
    // Hub 0, electrode 1, with a resistance of 2500, so that the session carries resistances when
    // the screen is built.
    info.setHubsElectrodesResistances({{0, {{1, 2500}}}});
    continued.setEriDataInfo(info);

    SEriSessionCentralWidget screen("Line3", continued);
    const auto& tabs = child<QTabWidget>(screen, "m_tabWidget");
    EXPECT_EQ(tabs.currentIndex(), 0);
    QStringList statistics;
    for (const DataTableWidget* table : screen.findChildren<DataTableWidget*>()) {
        // The statistics table is found by its captions, since the screen holds several tables of
        // this class and their order among the children is not fixed here.
        if (table->captions() == QStringList{"Minimum", "Median", "Maximum"})
            statistics = table->values();
    }
    // With three captions, 24 values make 8 rows.
    ASSERT_EQ(statistics.size(), 24);
    EXPECT_NE(statistics[0], "-") << "the five measured steps count before the first new one";
    EXPECT_EQ(child<QLabel>(screen, "m_scheduleLabel").text(), "Example.erisch");
    EXPECT_EQ(child<QLabel>(screen, "m_instrumentLabel").text(), "Bovra");
}

namespace {

/// The example's first step measured on the most channels that a model has, as the current pair.
SEriData thirteenChannelStep(SEriData data)
{
    SInputEriDataUnit input = data.inputEriData().first().inputEriDataUnit();
    ChannelsMaskedPairs channels;
    // Neighbouring electrodes form the pairs: channel 0 gets 3 and 4, channel 12 gets 15 and 16.
    for (quint8 channel = 0; channel < 13; ++channel)
        channels.insert(channel, {1, {Electrode(0, quint8(channel + 3)), Electrode(0, quint8(channel + 4))}});
    input.setCgmnx(channels);
    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    // The unit is stored as measured, with an output that holds no results. That is enough to make
    // it the step on show, with all its channels.
    unit.setOutputEriDataUnit(SOutputEriDataUnit());
    data.appendOutputEriDataUnit(unit);
    return data;
}

} // namespace

TEST_F(EriSessionTest, AStepOfThirteenChannelsLeavesTheScreenWithinASmallWindow)
{
    const SEriData data = thirteenChannelStep(exampleSession(1));
    SEriSessionCentralWidget screen({}, data);
    // A layout that needs more height than this would push the window beyond 600 pixels, which the
    // height check below would catch.
    screen.resize(1024, 600);
    screen.show();
    settle();
    EXPECT_EQ(screen.height(), 600);
    const auto& start = child(screen, "m_startPushButton");
    // The lower edge of the button is converted to the screen's coordinates, because its own
    // position is relative to its parent.
    EXPECT_LE(start.mapTo(&screen, QPoint(0, start.height())).y(), screen.height())
        << "Start is out of reach";
}

TEST_F(EriSessionTest, AStepOfThirteenChannelsIsWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    const SEriData data = thirteenChannelStep(exampleSession(1));
    // The helper is given a way to make screens, not a finished one, so a new screen can be built
    // once the language is set.
    EXPECT_THAT(
        outOfReachInEachLanguage([&] { return std::make_unique<SEriSessionCentralWidget>(QString(), data); }),
        testing::IsEmpty());
}

namespace {

/// Whether the line edit has room for its whole text, with the frame and margins that it draws around it.
bool showsWhole(const QLineEdit& edit)
{
    // The option is filled in as for drawing the edit, so that the style reports the same text
    // area it would really use. Without a frame the line width has to be 0, or too little room
    // would be computed.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int innerMargin = 2; // a line edit's own, on either side of its text
    // Example: contents 60 pixels wide without text margins leave 60 - 2 * 2 = 56 pixels, so a
    // text of 56 fits and one of 57 is cut.
    return edit.fontMetrics().horizontalAdvance(edit.text()) <=
           contents.width() - margins.left() - margins.right() - 2 * innerMargin;
}

} // namespace

TEST_F(EriSessionTest, AStepOnFourHubsShowsItsPairsWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    // This comes before the screens are built, since with several hubs each electrode is written
    // with its hub in front, which makes the texts wider.
    Hubs::instance()->setCount(4);
    SEriData data = exampleSession(1);
    SInputEriDataUnit input = data.inputEriData().first().inputEriDataUnit();
    input.setAbx({Electrode(0, 48), Electrode(3, 48)});
    ChannelsMaskedPairs channels;
    // The electrodes of each pair lie on different hubs and have two digits: channel 0 reads "3:35
    // - 4:35" and channel 12 "3:47 - 4:47", as hubs are shown counted from 1.
    for (quint8 channel = 0; channel < 13; ++channel)
        channels.insert(channel,
                        {1, {Electrode(2, quint8(channel + 35)), Electrode(3, quint8(channel + 35))}});
    input.setCgmnx(channels);
    SEriDataUnit unit;
    unit.setInputEriDataUnit(input);
    unit.setOutputEriDataUnit(SOutputEriDataUnit());
    data.appendOutputEriDataUnit(unit);
    for (const int language : {englishLanguageIndex, russianLanguageIndex, spanishLanguageIndex}) {
        // Declared before the screen, so the screen is built in this language and destroyed while
        // it still applies.
        const LanguageChosen chosen(language);
        SEriSessionCentralWidget screen({}, data);
        screen.show();
        putOnFieldScreen(screen);
        settle();
        // The pairs, in the first column of the transmitter's and the receiver's table.
        for (const DataTableWidget* table : screen.findChildren<DataTableWidget*>()) {
            // The screen has other tables as well, such as the statistics; those without electrode
            // pairs are passed over.
            if (table->captions().first() != "A - B" && table->captions().first() != "M - N")
                continue;
            for (int row = 1; row <= table->rowCount(); ++row) {
                const auto* cell = qobject_cast<QLineEdit*>(table->grid()->itemAtPosition(row, 0)->widget());
                ASSERT_NE(cell, nullptr);
                // A hidden cell cuts nothing from the operator's view, so its width does not
                // matter.
                EXPECT_TRUE(!cell->isVisible() || showsWhole(*cell))
                    << languageName(language) << ": \"" << qPrintable(cell->text()) << "\" is cut, "
                    << cell->width() << " pixels wide";
            }
        }
    }
    EXPECT_THAT(
        outOfReachInEachLanguage([&] { return std::make_unique<SEriSessionCentralWidget>(QString(), data); }),
        testing::IsEmpty())
        << "the wider pairs leave every control in reach";
    // The hub count is shared by the process; later tests expect electrodes to be written without
    // a hub.
    Hubs::instance()->setCount(1);
}

TEST_F(EriSessionTest, ANewSessionKeepsTheFirstFixAndShowsIt)
{
    ASSERT_TRUE(qEnvironmentVariable("QT_PLUGIN_PATH").endsWith("/plugins"))
        << "run through ctest, which points QT_PLUGIN_PATH at the walking position source";
    const SEriData session = exampleSession(2);
    // A session that already had a position could not show that the fix was taken over.
    ASSERT_FALSE(session.eriDataInfo().geoPosition().isValid());
    SEriSessionCentralWidget screen({}, session);
    auto* measuring = screen.findChild<SEriWidget*>();
    QSignalSpy fixes(measuring, &SEriWidget::s_geoPosition);
    // The source keeps moving, so later fixes differ from the first. The comparison with the first
    // one shows that the session has kept it.
    ASSERT_TRUE(waitUntil([&] { return !fixes.isEmpty(); }));

    const auto fix = fixes.first().first().value<QGeoPositionInfo>();
    EXPECT_TRUE(fix.isValid());
    EXPECT_EQ(measuring->eriData().eriDataInfo().geoPosition(), fix) << "the session file takes it along";
    // Six decimals, as the label writes them: 1.5 would read "1.500000".
    EXPECT_EQ(child<QLabel>(screen, "m_latitudeLabel").text(),
              QString::number(fix.coordinate().latitude(), 'f', 6));
}

TEST_F(EriSessionTest, TheWizardStartsASessionFromASchedule)
{
    SEriSessionWizardCentralWidget wizard(SEriSessionWizardCentralWidget::Start);
    wizard.show();
    EXPECT_EQ(listed(wizard), QStringList{QDir("schedules").absoluteFilePath("Example.erisch")});
    // A new session is announced with an empty file name, so an empty string cannot mean that no
    // signal has come. This marker is there to tell the two apart.
    QString name = "unset";
    SEriData data;
    QObject::connect(&wizard, &SEriSessionWizardCentralWidget::s_fileNameEriData,
                     [&](const QString& fileName, const SEriData& eriData) {
                         name = fileName;
                         data = eriData;
                     });
    // The dialogs come in this order: the enabled electrodes first, then the settings, and the
    // signal after both.
    user.expectClick<SEnabledElectrodesDialog>();
    user.expect<SSettingsDialog>([](SSettingsDialog& dialog) {
        choose(dialog, "m_pulseSamplesComboBox", "20");
        click(dialog, "m_okPushButton");
    });
    click(wizard, "m_okPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && name != "unset"; }));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(data.eriDataInfo().instrumentName(), "Bovra");
    EXPECT_EQ(data.eriDataInfo().scheduleFileName(), "Example.erisch");
    // The chosen value has to arrive twice, in the session that will be saved and in the
    // instrument that will measure.
    EXPECT_EQ(data.eriDataInfo().eriSettings().pulseSamples(), 20);
    EXPECT_EQ(link->settings().pulseSamples(), 20);
    EXPECT_EQ(inputs(data.inputEriData()), inputs(exampleSession().inputEriData()));
}

TEST_F(EriSessionTest, TheWizardContinuesASessionWithItsOwnSettings)
{
    SEriData saved = exampleSession(3);
    SEriDataInfo info = saved.eriDataInfo();
    SEriSettings settings = info.eriSettings();
    settings.setPulseSamples(30);
    info.setEriSettings(settings);
    info.setHubsElectrodesResistances({{0, {{1, 2500}}}});
    saved.setEriDataInfo(info);
    // The doubled ending is deliberate: both are taken off below, so that the session is named
    // "Survey" and not "Survey.erises".
    ASSERT_TRUE(writeEriSession("sessions/Survey.erises.erises", saved));

    SEriSessionWizardCentralWidget wizard(SEriSessionWizardCentralWidget::Continue);
    wizard.show();
    QString name;
    SEriData data;
    QObject::connect(&wizard, &SEriSessionWizardCentralWidget::s_fileNameEriData,
                     [&](const QString& fileName, const SEriData& eriData) {
                         name = fileName;
                         data = eriData;
                     });
    // No click is needed here: the dialog ends when the settings have been handed over.
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {}); // closes by itself
    openListed(wizard, "Survey.erises.erises");
    ASSERT_TRUE(waitUntil([&] { return !name.isEmpty(); }));
    EXPECT_EQ(name, "Survey");
    EXPECT_EQ(link->settings().pulseSamples(), 30);
    EXPECT_EQ(data.eriDataInfo().hubsElectrodesResistances(), info.hubsElectrodesResistances())
        << "without a test in this run the saved resistances stay";

    // An electrode test done in this run outweighs what the file says. The values differ from the
    // saved ones in electrode and resistance, so the two cannot be confused.
    lastElectrodeTestResistances() = {{0, {{2, 800}}}};
    // The second wait looks for a name again; with the first one still in place it would end at
    // once.
    name.clear();
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {});
    openListed(wizard, "Survey.erises.erises");
    ASSERT_TRUE(waitUntil([&] { return !name.isEmpty(); }));
    EXPECT_EQ(data.eriDataInfo().hubsElectrodesResistances(), lastElectrodeTestResistances());
    // These results are shared by the process and would otherwise replace the resistances of
    // sessions continued in later tests.
    lastElectrodeTestResistances().clear();
}

TEST_F(EriSessionTest, TheWizardRefusesWhatItCannotContinue)
{
    // The files are written before the wizard is built, so that its list contains them.
    writeFile("sessions/Notes.erises", "just some text\n");
    SEriData other = exampleSession(1);
    SEriDataInfo info = other.eriDataInfo();
    info.setInstrumentName("Dunel");
    other.setEriDataInfo(info);
    ASSERT_TRUE(writeEriSession("sessions/Other.erises", other));
    QByteArray whole = fileBytes("sessions/Other.erises");
    // Half of a valid session begins correctly and breaks off later, which is a different failure
    // from text that is no session at all.
    writeFile("sessions/Cut.erises", whole.left(whole.size() / 2));

    SEriSessionWizardCentralWidget wizard(SEriSessionWizardCentralWidget::Continue);
    wizard.show();
    int emitted = 0;
    QObject::connect(&wizard, &SEriSessionWizardCentralWidget::s_fileNameEriData, [&] { ++emitted; });
    // This clears what connecting has already sent, so that the empty list at the end speaks for
    // the wizard alone.
    link->forgetReceived();
    user.expectMessage("File \"Notes.erises\" is corrupted");
    openListed(wizard, "Notes.erises");
    user.expectMessage("File \"Cut.erises\" is corrupted");
    openListed(wizard, "Cut.erises");
    user.expectMessage("Can not continue Dunel instrument session with Bovra instrument");
    openListed(wizard, "Other.erises");
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(link->received().isEmpty()) << "no settings were sent";
}

// No session has been written in this test. The list gives way to a notice, and OK then leaves the
// wizard as closing it would.
TEST_F(EriSessionTest, TheWizardWithoutFilesGoesBack)
{
    SEriSessionWizardCentralWidget wizard(SEriSessionWizardCentralWidget::Continue);
    wizard.show();
    EXPECT_TRUE(child(wizard, "m_listWidget").isHidden());
    EXPECT_FALSE(child(wizard, "m_noFilesAvailableTextLabel").isHidden());
    QSignalSpy closed(&wizard, &CentralWidget::s_centralWidgetClosed);
    click(wizard, "m_okPushButton");
    EXPECT_EQ(closed.size(), 1);
}
