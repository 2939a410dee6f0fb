/*
 * Runs the three kinds of profile session, sounding, self-potential and towed profiling, against a
 * simulated instrument that answers at once. Each test writes its own schedule, measures, saves,
 * then continues the saved session, measures more and saves over it. The file is read back at the
 * end and its exported table compared with the results. The fixture holds the simulator and the
 * steps that the tests share; connect() must come before any session button is pressed, and the
 * schedule must exist before its wizard opens.
 */
#include "core/Constants.h"
#include "core/Paths.h"
#include "processing/export/SessionExports.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/profiles/SCrpConfigurationPlotDialog.h"
#include "session/profiles/SCrpSessionCentralWidget.h"
#include "session/profiles/SSpSessionCentralWidget.h"
#include "session/profiles/SSpWidget.h"
#include "session/profiles/SVesSessionCentralWidget.h"
#include "simulator/Simulator.h"
#include "support/Journey.h"
#include "support/Sandbox.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTextStream>

namespace {

/// From the welcome screen to the menu of the simulated instrument, which answers at once.
class ProfilesJourney : public Journey
{
protected:
    ProfilesJourney()
    {
        SimulatorOptions options;
        options.model = "Bovra";
        options.fast = true;
        simulator = Simulator::create(options);
        // A constructor cannot hold a fatal assertion, so a failed listen is only recorded here
        // and the test goes on to fail when it connects.
        EXPECT_TRUE(simulator->listen(QHostAddress(loopbackAddress())))
            << qPrintable(simulator->errorString());
    }

    void connect()
    {
        press("m_sessionPushButton");
        enter(screen(), "m_ipAddressLineEdit", loopbackAddress());
        press("m_searchPushButton");
        ASSERT_TRUE(reaches("SConnectCentralWidget"));
        press("m_connectPushButton");
        ASSERT_TRUE(reaches("SSessionMenuCentralWidget"));
        showTab("m_sessionTab");
    }

    /// Opens the named file of the wizard's list.
    void choose(const QString& fileName)
    {
        auto& list = child<QListWidget>(screen(), "m_listWidget");
        // The slash makes the whole file name count: "/Pairs.spsch" does not match a file called
        // "OldPairs.spsch".
        const QList<QListWidgetItem*> items = list.findItems("/" + fileName, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << qPrintable(fileName);
        list.setCurrentItem(items.first());
        press("m_okPushButton");
    }

    /// Leaves the session screen, saving it as `name`.
    void leaveSaving(const QString& name, bool overwrite)
    {
        user.expectMessage("Save current session?", QMessageBox::Yes);
        user.expectSave(name);
        // Must be true exactly when a file of this name was saved before, since the question is
        // then expected between the name and the final message.
        if (overwrite)
            user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        user.expectMessage("File saved");
        goBack();
        EXPECT_TRUE(user.isDone());
        EXPECT_EQ(screenName(), "SSessionMenuCentralWidget");
    }

    template <class Screen>
    Screen& session()
    {
        // The caller must know that this screen is the current one, as the cast gives null for
        // another. The screen is looked up at each call, so the waits below see its present data.
        return *qobject_cast<Screen*>(window.currentScreen());
    }

    static QString exported(const std::function<void(QTextStream&)>& write)
    {
        QString text;
        QTextStream out(&text);
        write(out);
        // The stream buffers what it writes, so the string is complete only after the flush.
        out.flush();
        return text;
    }

    std::unique_ptr<Simulator> simulator;
};

QString sessionPath(const QString& name, const QString& extension)
{
    return filePath(dataRootDirectory, sessionsDirectory, name, extension);
}

void makeSchedule(const QString& name, const QByteArray& text)
{
    // The name already carries its extension, so none is added.
    QFile file(filePath(dataRootDirectory, schedulesDirectory, name, {}));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST_F(ProfilesJourney, SoundsSavesContinuesAndExportsWhatWasMeasured)
{
    makeSchedule("Sounding.vessch", "AB/2 MN/2\n1.5 0.5\n3 0.5\n5 1\n");
    connect();
    press("m_startVesSessionPushButton");
    ASSERT_EQ(screenName(), "SVesSessionWizardCentralWidget");
    user.expectClick<SSettingsDialog>();
    choose("Sounding.vessch");
    ASSERT_TRUE(reaches("SVesSessionCentralWidget"));
    press("m_startPushButton");
    // The test goes on as soon as the first point has a result; the other two points stay
    // unmeasured.
    ASSERT_TRUE(
        waitUntil([&] { return session<SVesSessionCentralWidget>().vesData().vesData()[0].isOutput(); }));
    leaveSaving("Sounding1", false);

    press("m_continueVesSessionPushButton");
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {});
    choose("Sounding1.vesses");
    ASSERT_TRUE(reaches("SVesSessionCentralWidget"));
    ASSERT_TRUE(session<SVesSessionCentralWidget>().vesData().vesData()[0].isOutput());
    // A continued sounding selects its first row; the operator picks the next point.
    const QList<QRadioButton*> rows = screen().findChildren<QRadioButton*>();
    // One radio button per point of the schedule; the count is checked before the second is used.
    ASSERT_EQ(rows.size(), 3);
    rows[1]->setChecked(true);
    press("m_startPushButton");
    ASSERT_TRUE(
        waitUntil([&] { return session<SVesSessionCentralWidget>().vesData().vesData()[1].isOutput(); }));
    // Copied while the screen is still open, since leaving it takes its data away.
    const SVesData measured = session<SVesSessionCentralWidget>().vesData();
    leaveSaving("Sounding1", true);

    SVesData saved;
    ASSERT_TRUE(readVesSession(sessionPath("Sounding1", vesSessionExtension), saved));
    const QStringList lines = exported([&](QTextStream& out) { exportVesTable(saved, out); }).split('\n');
    // The text ends with a newline, so splitting gives an empty fourth piece. The third point was
    // not measured and has no line.
    ASSERT_EQ(lines.size(), 4) << "caption, two points, end";
    for (int point = 0; point < 2; ++point) {
        const SOutputVesDataUnit& output = measured.vesData()[point].outputVesDataUnit();
        const QStringList fields = lines[point + 1].split(',');
        EXPECT_EQ(fields[3], QString::number(double(output.inputVoltage()), 'f', 3));
        EXPECT_EQ(fields[4], QString::number(double(output.outputCurrent()), 'f', 3));
    }
}

TEST_F(ProfilesJourney, MeasuresSelfPotentialInPassesAndExportsThem)
{
    makeSchedule("Pairs.spsch", "M N\n1 2\n3 4\n5 6\n");
    connect();
    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_startSpSessionPushButton");
    ASSERT_EQ(screenName(), "SSpSessionWizardCentralWidget");
    user.expect<SEnabledElectrodesDialog>([](SEnabledElectrodesDialog& dialog) {
        // All electrodes are switched on, so that every pair of the schedule can be measured.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(true);
        click(dialog, "m_okPushButton");
    });
    user.expectClick<SSettingsDialog>();
    choose("Pairs.spsch");
    ASSERT_TRUE(reaches("SSpSessionCentralWidget"));
    EXPECT_TRUE(user.isDone());
    user.expect<QDialog>([](QDialog&) {}); // the progress of the pass
    press("m_startPushButton");
    // There is no wait here, so this holds only if the whole pass is over when the press returns.
    ASSERT_EQ(session<SSpSessionCentralWidget>().spData().outputSpData().size(),
              session<SSpSessionCentralWidget>().spData().inputSpData().size());
    leaveSaving("Pairs1", false);

    user.expectMessage("Can not find electrodes testing results. Continue?", QMessageBox::Yes);
    press("m_continueSpSessionPushButton");
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {});
    choose("Pairs1.spses");
    ASSERT_TRUE(reaches("SSpSessionCentralWidget"));
    user.expect<QDialog>([](QDialog&) {});
    press("m_startPushButton");
    const SSpData measured = session<SSpSessionCentralWidget>().spData();
    // The inputs stay in the list after a pass, so a second pass adds as many results again: three
    // inputs would give six.
    ASSERT_EQ(measured.outputSpData().size(), 2 * measured.inputSpData().size());
    leaveSaving("Pairs1", true);

    SSpData saved;
    ASSERT_TRUE(readSpSession(sessionPath("Pairs1", spSessionExtension), saved));
    const QString text = exported([&](QTextStream& out) { exportSpTable(saved, out); });
    for (const SSpDataUnit& unit : measured.outputSpData()) {
        // The value is looked for anywhere in the text, so this shows that every channel was
        // written but not on which line.
        for (const SOutputSpDataSubUnit& channel : unit.outputSpDataUnit().channelsOutputSpDataSubUnits())
            EXPECT_TRUE(text.contains(QString::number(double(channel.averageInputVoltage()), 'f', 3)))
                << qPrintable(text);
    }
}

TEST_F(ProfilesJourney, ProfilesAlongTheWalkedLineAndGoesOnFromWhereItStopped)
{
    makeSchedule("Towed.crpsch", "0 1 1 2\n1 2 3 3 4\n2 4 5 5 6\n");
    connect();
    press("m_startCrpPushButton");
    ASSERT_EQ(screenName(), "SCrpSessionWizardCentralWidget");
    user.expectClick<SCrpConfigurationPlotDialog>();
    user.expectClick<SSettingsDialog>();
    choose("Towed.crpsch");
    ASSERT_TRUE(reaches("SCrpSessionCentralWidget"));
    // The GPS stand-in walks east; Start waits for its first fix.
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>(screen(), "m_startPushButton").isEnabled(); }));
    press("m_startPushButton");
    // Towed profiling goes on measuring until the screen is left, so the count may already have
    // passed three.
    ASSERT_TRUE(
        waitUntil([&] { return session<SCrpSessionCentralWidget>().crpData().eriData().size() >= 3; }));
    leaveSaving("Towed1", false);
    SCrpData first;
    ASSERT_TRUE(readCrpSession(sessionPath("Towed1", crpSessionExtension), first));
    ASSERT_GE(first.eriData().size(), 3);
    EXPECT_EQ(first.eriData().first().outputEriDataUnit().location(), 5) << "the array's largest offset";

    press("m_continueCrpPushButton");
    user.expectClick<SCrpConfigurationPlotDialog>();
    user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {});
    choose("Towed1.crpses");
    ASSERT_TRUE(reaches("SCrpSessionCentralWidget"));
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>(screen(), "m_startPushButton").isEnabled(); }));
    press("m_startPushButton");
    // The continued session starts with the saved results, so three new ones are counted from
    // there.
    const int before = first.eriData().size();
    ASSERT_TRUE(waitUntil(
        [&] { return session<SCrpSessionCentralWidget>().crpData().eriData().size() >= before + 3; }));
    leaveSaving("Towed1", true);

    SCrpData saved;
    ASSERT_TRUE(readCrpSession(sessionPath("Towed1", crpSessionExtension), saved));
    ASSERT_GE(saved.eriData().size(), before + 3);
    const QList<SEriDataUnit>& units = saved.eriData();
    // Starts at the second result, as each is compared with the one before it. Equal locations are
    // allowed; a step back where the session was continued is not.
    for (int i = 1; i < units.size(); ++i)
        EXPECT_GE(units[i].outputEriDataUnit().location(), units[i - 1].outputEriDataUnit().location()) << i;
    const QString text = exported([&](QTextStream& out) { exportCrpTable(saved, "Towed1", out); });
    // Seven results, for example, give 1 + 7 * 2 = 15 lines.
    EXPECT_EQ(text.count('\n'), 1 + units.size() * 2) << "a caption and a line per channel of every result";
}
