/*
 * Takes one template through the design screens: made, plotted, saved, reopened from its file,
 * written as a schedule and viewed as one. Answers for dialogs are queued on `user` before the
 * press that brings them up, in the order in which they appear. Screen names are asserted along
 * the way, so a wrong turn stops the test where it happens.
 */
#include "design/ui/DEstimateDurationDialog.h"
#include "support/Journey.h"

#include <QListView>
#include <QListWidget>
#include <QTabWidget>

using DesignJourney = Journey;

TEST_F(DesignJourney, MakesATemplateSavesReopensAndWritesItsSchedule)
{
    press("m_designPushButton");
    ASSERT_EQ(screenName(), "DDesignMenuCentralWidget");
    ASSERT_NO_FATAL_FAILURE(makeTemplate("Bovra"));
    press("m_plotPushButton");
    ASSERT_EQ(screenName(), "DPlotCentralWidget");
    EXPECT_EQ(window.windowTitle(), "Plot: Dipole-Dipole");
    goBack();
    ASSERT_EQ(screenName(), "DTemplateCentralWidget");

    user.expectSave("Line");
    user.expectMessage("File saved");
    press("m_saveTemplatePushButton");
    goBack();
    ASSERT_EQ(screenName(), "DDesignMenuCentralWidget");

    press("m_openTemplatePushButton");
    ASSERT_EQ(screenName(), "DDesignWizardCentralWidget");
    auto& list = child<QListWidget>(screen());
    // `value(0)` gives null instead of reading past an empty list when no entry ends with this
    // name.
    list.setCurrentItem(list.findItems("Line.eritem", Qt::MatchEndsWith).value(0));
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "DTemplateCentralWidget");
    EXPECT_EQ(child<QTabWidget>(screen(), "m_unitTabWidget").tabText(0), "Dipole-Dipole");

    // The same name as the template's does not collide, since the extensions differ: Line.eritem
    // and Line.erisch. That is why no overwrite question is queued.
    user.expectSave("Line");
    user.expectMessage("File saved");
    press("m_makeSchedulePushButton");
    const QByteArray schedule = fileContent("schedules/Line.erisch");
    EXPECT_TRUE(schedule.startsWith("Bovra\n#XYZ\n0 -999999.00 0.00 0.00\n49  999999.00 0.00 0.00\n1 0.00"));
    // The first two rows show the array moving on by one electrode, from 1 2 3 4 to 2 3 4 5.
    EXPECT_TRUE(schedule.contains("\nABMN Dipole-Dipole\n1 2 3 4\n2 3 4 5\n"));

    goBack();
    EXPECT_EQ(screenName(), "DDesignMenuCentralWidget") << "nothing changed, nothing asked";

    press("m_viewSchedulePushButton");
    ASSERT_EQ(screenName(), "DScheduleWizardCentralWidget");
    auto& schedules = child<QListWidget>(screen());
    schedules.setCurrentItem(schedules.findItems("Line.erisch", Qt::MatchEndsWith).value(0));
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "DScheduleCentralWidget");
    const QAbstractItemModel& rows = *child<QListView>(screen(), "m_listWidget").model();
    EXPECT_EQ(rows.index(0, 0).data().toString(), "Bovra");
    user.expect<DEstimateDurationDialog>([](DEstimateDurationDialog& dialog) { dialog.reject(); });
    press("m_estimateDurationPushButton");
    goBack();
    EXPECT_EQ(screenName(), "DDesignMenuCentralWidget");
    goBack();
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
}
