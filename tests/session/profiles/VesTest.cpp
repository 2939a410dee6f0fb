/*
 * Tests vertical soundings, from one measured point to saving and reopening a session. A click on
 * start sends the selected point to the simulated instrument; a good reply fills its row, adds to
 * the curves and moves the selection on, while an error, an unusable reply or a cancel leaves the
 * point without output. The session tests work on files in the sessions directory and answer the
 * questions asked on leaving. Those answers are queued in an Operator before the action, as the
 * dialogs open inside it.
 */
#include "ProfilesFixtures.h"
#include "core/Constants.h"
#include "core/Paths.h"
#include "core/SGps.h"
#include "link/protocol/reports/EriReport.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/profiles/SVesPlotWidget.h"
#include "session/profiles/SVesSessionCentralWidget.h"
#include "session/profiles/SVesSessionWizardCentralWidget.h"
#include "session/profiles/SVesWidget.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"
#include "widgets/dialogs/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <gmock/gmock.h>

namespace {

/// AB/2 and MN/2 per point, in schedule order, with the MN/2 groups they get.
SVesData sounding(const QVector<std::pair<float, float>>& spreads)
{
    QList<SVesDataUnit> points;
    QList<float> mns;
    // Groups are numbered by first appearance of their MN/2. For 1.5/0.5, 3/0.5 and 3/1 the list
    // becomes 0.5, 1 and the points get groups 0, 0 and 1. The comparison of floats is exact,
    // which holds because equal spreads are written with equal literals.
    for (const auto& [halfAb, halfMn] : spreads) {
        if (!mns.contains(halfMn))
            mns.append(halfMn);
        SInputVesDataUnit input;
        input.setHalfAb(halfAb);
        input.setHalfMn(halfMn);
        SVesDataUnit point;
        point.setInputVesDataUnit(input);
        point.setGroup(quint8(mns.indexOf(halfMn)));
        points.append(point);
    }
    SVesData data;
    data.setVesData(points);
    SVesDataInfo info;
    info.setInstrumentName("Bovra");
    // The number of groups has to exceed every group index in the points; a file that breaks this
    // is refused by the wizard.
    info.setGroups(quint8(mns.size()));
    info.setEriSettings(defaultSettings("Bovra"));
    data.setVesDataInfo(info);
    return data;
}

// Reads one table row by position: seven line edits per row, in the order in which they were
// created. Row 1 thus starts at edit 7. Another line edit created ahead of the table would shift
// all cells.
QStringList row(const QWidget& widget, int row)
{
    QStringList texts;
    const QList<QLineEdit*> edits = widget.findChildren<QLineEdit*>();
    for (int column = 0; column < 7; ++column)
        texts << edits[row * 7 + column]->text();
    return texts;
}

// Counts the drawn points over all curves, however they are split among them.
int curvePoints(const QWidget& widget)
{
    int points = 0;
    for (const QwtPlotItem* item : widget.findChild<QwtPlot*>()->itemList(QwtPlotItem::Rtti_PlotCurve))
        points += int(static_cast<const QwtPlotCurve*>(item)->dataSize());
    return points;
}

} // namespace

TEST(SVesWidget, MeasuresTheSoundingPointByPointToItsEnd)
{
    SimulatedLink link("Bovra");
    SVesWidget widget(sounding({{1.5, 0.5}, {3, 0.5}, {3, 1}}));
    widget.show();
    QSignalSpy updated(&widget, &SVesWidget::s_updated);
    // The third cell is the geometric factor, pi * (1.5² - 0.5²) / (2 * 0.5) = 2 * pi = 6.283. It
    // needs no measurement, while the input voltage after it is still blank.
    EXPECT_EQ(row(widget, 0).mid(0, 4), (QStringList{"1.5", "0.5", "6.283", ""}));
    EXPECT_EQ(curvePoints(widget), 0);
    EXPECT_EQ(widget.selectedRow(), 0);

    for (int point = 0; point < 3; ++point) {
        click(widget, "m_startPushButton");
        EXPECT_FALSE(child<QRadioButton>(widget).isEnabled()) << "no other point while one is measured";
        ASSERT_TRUE(updated.wait(10000)) << point;
        // The selection goes to the next point after each reply and stays on the last: 1, 2 and
        // then 2 again.
        EXPECT_EQ(widget.selectedRow(), std::min(point + 1, 2));
    }
    EXPECT_EQ(link.receivedCount(MessageType::Eri), 3);
    for (const SVesDataUnit& point : widget.vesData().vesData())
        EXPECT_TRUE(point.isOutput());
    // Ground of 50 ohm-metres at the surface: the readings are near it.
    const float resistivity = row(widget, 0)[5].toFloat();
    // The bounds are wide on purpose of the test: they catch a wrong unit or factor and let the
    // simulated scatter through.
    EXPECT_GT(resistivity, 10);
    EXPECT_LT(resistivity, 500);
    EXPECT_EQ(curvePoints(widget), 3);
    const auto* plot = widget.findChild<SVesPlotWidget*>();
    // Equal ratios of end to start mean equal decades on logarithmic axes, so a slope on the plot
    // is not distorted.
    EXPECT_EQ(plot->xRange().second / plot->xRange().first, plot->yRange().second / plot->yRange().first)
        << "as many decades across as up";
}

TEST(SVesWidget, KeepsAnErrorAndThePointAsItWas)
{
    SimulatedLink link("Bovra");
    presentErrorsInDialog();
    SVesWidget widget(sounding({{1.5, 0.5}, {3, 0.5}}));
    widget.show();
    // Without the registration the spy could not record the list of records it is to catch.
    qRegisterMetaType<QList<ErrorRecord>>();
    QSignalSpy records(&widget, &SVesWidget::s_errorRecords);
    QSignalSpy updated(&widget, &SVesWidget::s_updated);
    Operator user;
    user.expectClick<SErrorDialog>();
    // The failure is ordered before the click, so it meets the first request.
    link.simulator().orderFailure(Failure::ErrorReport, MessageType::Eri);
    click(widget, "m_startPushButton");
    ASSERT_TRUE(records.wait(10000));
    EXPECT_EQ(widget.vesData().vesDataInfo().errorRecords().size(), 1);
    // A record is a pair whose first part is the error text.
    EXPECT_EQ(widget.vesData().vesDataInfo().errorRecords().first().first, Simulator::orderedErrorText);
    EXPECT_FALSE(widget.vesData().vesData().first().isOutput());
    // The selection does not move on after an error, so the next start tries the same point.
    EXPECT_EQ(widget.selectedRow(), 0);
    EXPECT_EQ(updated.size(), 0);
    EXPECT_TRUE(child<QWidget>(widget, "m_startPushButton").isVisible());
    EXPECT_TRUE(user.isDone());
}

TEST(SVesWidget, AsksBeforeMeasuringAPointAgain)
{
    SimulatedLink link("Bovra");
    SVesWidget widget(sounding({{1.5, 0.5}}));
    widget.show();
    QSignalSpy updated(&widget, &SVesWidget::s_updated);
    click(widget, "m_startPushButton");
    ASSERT_TRUE(updated.wait(10000));
    Operator user;
    user.expectMessage("This task is already completed, rewrite data?", QMessageBox::No);
    click(widget, "m_startPushButton");
    EXPECT_TRUE(user.isDone());
    // One request in all: after No, nothing is sent for the second click.
    EXPECT_EQ(link.receivedCount(MessageType::Eri), 1);
    EXPECT_TRUE(child<QWidget>(widget, "m_startPushButton").isVisible());
}

TEST(SVesWidget, CancelStopsTheMeasurementAndDropsItsReply)
{
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
    options.fast = false; // so that there is time to cancel
    SimulatedLink link(options);
    SVesWidget widget(sounding({{1.5, 0.5}}));
    widget.show();
    QSignalSpy updated(&widget, &SVesWidget::s_updated);
    click(widget, "m_startPushButton");
    QSignalSpy replied(&link.simulator(), &Simulator::s_replied);
    click(widget, "m_cancelPushButton");
    // The start button returning shows that the cancel has been completed; only then are the data
    // looked at.
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>(widget, "m_startPushButton").isVisible(); }));
    EXPECT_EQ(updated.size(), 0);
    EXPECT_FALSE(widget.vesData().vesData().first().isOutput());
    EXPECT_EQ(link.receivedCount(MessageType::Cancel), 1);
}

// Shared by the session tests: the path of a stored sounding and the simulated user who answers
// the dialogs.
class VesSession : public testing::Test
{
protected:
    QString sessionPath(const QString& name) const
    {
        return filePath(dataRootDirectory, sessionsDirectory, name, vesSessionExtension);
    }

    Operator user;
};

TEST_F(VesSession, LeavingWithNoWritesTheAutosaveAndLeaves)
{
    SimulatedLink link("Bovra");
    const SVesData data = sounding({{1.5, 0.5}, {3, 0.5}});
    SVesSessionCentralWidget screen({}, data);
    QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
    screen.show();
    user.expectMessage("Save current session?", QMessageBox::No);
    screen.close();
    EXPECT_EQ(closed.size(), 1);
    SVesData read;
    // No declines the named file only. The autosave is still written, with both points, although
    // none was measured.
    ASSERT_TRUE(readVesSession(sessionPath("AutoSave"), read));
    EXPECT_EQ(read.vesData().size(), 2);
}

TEST_F(VesSession, SavesUnderTheChosenNameAndRemembersThePathWritten)
{
    SimulatedLink link("Bovra");
    SVesSessionCentralWidget screen("P01", sounding({{1.5, 0.5}}));
    QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
    screen.show();
    // The three steps come in this order within the one close() call: the question, the file name,
    // the confirmation.
    user.expectMessage("Save current session?", QMessageBox::Yes);
    user.expectSave("P01");
    user.expectMessage("File saved");
    screen.close();
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(sessionPath("P01")));
    // The remembered path is the full one, stored under the session extension as key.
    EXPECT_EQ(QSettings(QCoreApplication::applicationName(), "FileNamePrediction").value(vesSessionExtension),
              sessionPath("P01"));
}

TEST_F(VesSession, AFailedSaveKeepsTheOldFileAndTheScreen)
{
    SimulatedLink link("Bovra");
    // Despite its name this is the small session, with a single point. Its size becomes the limit
    // that the 300 points below cannot fit into.
    SVesData big = sounding({{1.5, 0.5}});
    ASSERT_TRUE(writeVesSession(sessionPath("P01"), big));
    // The lambda limits the life of the file object, so the file is closed again before the
    // session is saved over it.
    const QByteArray before = [&] {
        QFile file(sessionPath("P01"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QVector<std::pair<float, float>> spreads;
    // AB/2 runs from 2 to 301 with MN/2 fixed at 1, so AB/2 stays the larger and all points share
    // one group.
    for (int i = 0; i < 300; ++i)
        spreads.append({float(i + 2), 1});
    SVesSessionCentralWidget screen("P01", sounding(spreads));
    QSignalSpy closed(&screen, &CentralWidget::s_centralWidgetClosed);
    screen.show();
    {
        // The limit holds for this block alone, so it covers the save and is gone when the file is
        // read back.
        const FileSizeLimit full(quint64(before.size()));
        user.expectMessage("Save current session?", QMessageBox::Yes);
        user.expectSave("P01");
        user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        user.expect<MsgBox>([](MsgBox& box) {
            // The wording of the failure is left open; it just must not claim that anything was
            // saved.
            EXPECT_THAT(box.text().toStdString(), testing::Not(testing::HasSubstr("saved")));
            box.accept();
        });
        screen.close();
    }
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(closed.size(), 0);
    QFile file(sessionPath("P01"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old file has to be the same byte for byte, so a failed save may not truncate it or write
    // part of the new data.
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(VesSession, TheWizardRefusesSoundingsItCannotMeasure)
{
    SimulatedLink link("Bovra");
    SVesData empty = sounding({});
    SVesData outsideGroups = sounding({{1.5, 0.5}, {3, 1}});
    SVesDataInfo info = outsideGroups.vesDataInfo();
    // The points use groups 0 and 1, but one group allows index 0 alone, so the second point falls
    // outside.
    info.setGroups(1);
    outsideGroups.setVesDataInfo(info);
    ASSERT_TRUE(writeVesSession(sessionPath("Empty"), empty));
    ASSERT_TRUE(writeVesSession(sessionPath("Groups"), outsideGroups));

    SVesSessionWizardCentralWidget wizard(SessionWizardCentralWidget::Continue);
    QSignalSpy opened(&wizard, &SVesSessionWizardCentralWidget::s_sFileNameVesData);
    wizard.show();
    user.expectMessage("File \"Empty.vesses\" is corrupted");
    user.expectMessage("File \"Groups.vesses\" is corrupted");
    auto& list = child<QListWidget>(wizard, "m_listWidget");
    // Both files are listed all the same: the refusal comes on opening, not while the list is
    // filled.
    ASSERT_EQ(list.count(), 2);
    // Row 0 is Empty and row 1 is Groups, the order in which the two messages are expected.
    for (int row : {0, 1}) {
        list.setCurrentRow(row);
        click(wizard, "m_okPushButton");
    }
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(VesSession, ContinuingResendsTheSettingsAndNamesTheSession)
{
    SimulatedLink link("Bovra");
    // The file is written before the wizard is built, so that it is there when the list is filled.
    ASSERT_TRUE(writeVesSession(sessionPath("AutoSave"), sounding({{1.5, 0.5}})));
    SVesSessionWizardCentralWidget wizard(SessionWizardCentralWidget::Continue);
    QSignalSpy opened(&wizard, &SVesSessionWizardCentralWidget::s_sFileNameVesData);
    wizard.show();
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {}); // it closes by itself
    click(wizard, "m_okPushButton");
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().first().toString(), "AutoSave");
    // The stored settings go to the instrument once before the session opens, as it may hold
    // others by then.
    EXPECT_EQ(link.receivedCount(MessageType::Settings), 1);
}

TEST(SVesWidget, AReplyWithoutAValueIsAFailureNotAMeasurement)
{
    SimulatorOptions options = SimulatedLink::fastOptions("Bovra");
    options.fast = false; // the real reply comes long after the one given here
    SimulatedLink link(options);
    presentErrorsInDialog();
    SVesWidget widget(sounding({{1.5, 0.5}, {3, 0.5}}));
    widget.show();
    QSignalSpy updated(&widget, &SVesWidget::s_updated);
    Operator user;
    // The handler reads the text while the dialog is open and then accepts it, which lets the
    // click or call that raised it return.
    user.expect<SErrorDialog>([](SErrorDialog& dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "m_label").text(), "Failed to complete the current task");
        dialog.accept();
    });
    click(widget, "m_startPushButton");
    // The slot is called directly while the request is pending, so the dialog has been answered
    // when the call returns and no wait is needed.
    widget.onEriReport(EriReport()); // no channel at all
    EXPECT_TRUE(user.isDone());
    EXPECT_FALSE(widget.vesData().vesData().first().isOutput());
    // An empty report is recorded like a reported error, though the instrument sent no error
    // itself.
    EXPECT_EQ(widget.vesData().vesDataInfo().errorRecords().size(), 1);
    EXPECT_EQ(widget.selectedRow(), 0);
    EXPECT_EQ(updated.size(), 0);
}

TEST(SVesWidget, TakesTheFirstValidFixOnlyWhenItHasNone)
{
    qRegisterMetaType<QGeoPositionInfo>();
    const QGeoPositionInfo fix(QGeoCoordinate(47.37, 8.54), QDateTime::currentDateTimeUtc());
    SVesWidget widget(sounding({{1.5, 0.5}}));
    QSignalSpy positions(&widget, &SVesWidget::s_geoPosition);
    emit SGps::instance()->s_geoPosition(QGeoPositionInfo());
    // An invalid fix must neither be stored nor passed on, and it must not end the waiting for a
    // valid one.
    EXPECT_EQ(positions.size(), 0);
    emit SGps::instance()->s_geoPosition(fix);
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(widget.vesData().vesDataInfo().geoPosition(), fix);

    // The second widget starts from data that already hold a place, as a reopened session would.
    SVesWidget placed(widget.vesData());
    QSignalSpy ignored(&placed, &SVesWidget::s_geoPosition);
    emit SGps::instance()->s_geoPosition(QGeoPositionInfo(QGeoCoordinate(1, 1), fix.timestamp()));
    EXPECT_EQ(ignored.size(), 0) << "a session with its place listens no more";
    EXPECT_EQ(placed.vesData().vesDataInfo().geoPosition(), fix);
}

TEST(SVesWidget, ADamagedReplyShowsNoNumberWhereNothingWasMeasured)
{
    // Here measured says whether the point counts as done, not whether it has a resistivity.
    struct Case
    {
        const char* what;
        Failure failure;
        bool measured;
    };
    const Case cases[] = {
        {"too few pulses", Failure::FewPulses, false},
        {"the channel missing", Failure::MissingChannel, false},
        {"no current", Failure::NoCurrent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new link in each round keeps a failure ordered for one case from reaching the next.
        SimulatedLink link("Bovra");
        presentErrorsInDialog();
        link.simulator().orderFailure(c.failure, MessageType::Eri);
        SVesWidget widget(sounding({{1.5, 0.5}, {3, 0.5}}));
        widget.show();
        QSignalSpy updated(&widget, &SVesWidget::s_updated);
        Operator user;
        // The dialog is expected for the failing cases alone; a point without current is stored
        // with no error shown.
        if (!c.measured) {
            user.expect<SErrorDialog>([](SErrorDialog& dialog) {
                EXPECT_EQ(child<QLabel>(dialog, "m_label").text(), "Failed to complete the current task");
                dialog.accept();
            });
        }
        click(widget, "m_startPushButton");
        if (c.measured) {
            ASSERT_TRUE(updated.wait(10000));
        } else {
            // A failure emits no update to wait for, so the answered dialog marks the end of the
            // attempt.
            ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
            EXPECT_EQ(updated.size(), 0);
        }
        EXPECT_EQ(widget.vesData().vesData().first().isOutput(), c.measured);
        const QStringList cells = row(widget, 0);
        if (c.measured) {
            EXPECT_FALSE(cells[3].isEmpty()) << "the input voltage was measured";
            EXPECT_EQ(cells[4], "0.000");
            EXPECT_EQ(cells[5], "") << "no resistivity without current";
        } else {
            // The cells from the input voltage on stay blank, so no zero can be taken for a
            // reading.
            EXPECT_EQ(cells.mid(3), (QStringList{"", "", "", ""}));
        }
        // The curves stay empty in all three cases, as even the stored point has no resistivity to
        // draw.
        EXPECT_EQ(curvePoints(widget), 0);
    }
}
