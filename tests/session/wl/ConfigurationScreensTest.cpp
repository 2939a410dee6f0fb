/*
 * Checks the two screens that build a WL configuration, and the help of the session wizard. The
 * first screen collects the cable and depth, the second adds probes to a configuration it is
 * given, and both hand the result on in a signal when the user continues. The tests catch that
 * signal with a spy and read the configuration out of it through emitted(). Refused input is
 * checked from the other side: a message appears and no signal comes.
 */
#include "session/SimulatorLink.h"
#include "session/wl/SWlConfiguration1CentralWidget.h"
#include "session/wl/SWlConfiguration2CentralWidget.h"
#include "session/wl/SWlSessionWizardCentralWidget.h"
#include "support/Operator.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBrowser>

namespace {

SWlConfiguration emitted(const QSignalSpy& spy)
{
    // The spy must hold at least one signal, so callers assert its size first. The configuration
    // type also has to be registered, or the value could not be carried in a QVariant.
    return spy.first().first().value<SWlConfiguration>();
}

} // namespace

TEST(WlConfiguration1, ProposesHalfAMetreAnd200MetresThenTheLastChoice)
{
    qRegisterMetaType<SWlConfiguration>();
    {
        // This screen lives in its own block, so it is gone before the second one is made. What
        // the second one proposes must therefore have been kept outside the screen.
        SWlConfiguration1CentralWidget screen;
        screen.show();
        EXPECT_EQ(child<QComboBox>(screen, "m_electrodesComboBox").currentText(), "24");
        EXPECT_EQ(child<QComboBox>(screen, "m_electrodesSpacingComboBox").currentText(), "0.5");
        EXPECT_EQ(child<QSpinBox>(screen, "m_depthSpinBox").value(), 200);
        choose(screen, "m_electrodesComboBox", "32");
        choose(screen, "m_electrodesSpacingComboBox", "0.1");
        child<QSpinBox>(screen, "m_depthSpinBox").setValue(150);
        QSignalSpy next(&screen, &SWlConfiguration1CentralWidget::s_wlConfiguration1);
        click(screen, "m_nextPushButton");
        ASSERT_EQ(next.size(), 1);
        const SWlConfiguration configuration = emitted(next);
        EXPECT_EQ(configuration.electrodes(), 32);
        // The comparison is exact, so the chosen text "0.1" has to end up as the same float as the
        // literal 0.1F.
        EXPECT_EQ(configuration.electrodesSpacing(), 0.1F);
        EXPECT_EQ(configuration.depth(), 150.0F);
        EXPECT_EQ(configuration.move(), 0.0F) << "worked out only with the depths";
    }
    SWlConfiguration1CentralWidget again;
    EXPECT_EQ(child<QComboBox>(again, "m_electrodesComboBox").currentText(), "32");
    EXPECT_EQ(child<QComboBox>(again, "m_electrodesSpacingComboBox").currentText(), "0.1");
    EXPECT_EQ(child<QSpinBox>(again, "m_depthSpinBox").value(), 150);
}

// Opens the second screen with a cable already described, as the first screen would hand it over.
// The cable stays in the fixture so that a test can build further screens from it.
class WlConfiguration2 : public SimulatorLink
{
protected:
    void SetUp() override
    {
        qRegisterMetaType<SWlConfiguration>();
        start("Dunel"); // electrodes 1 to 64, remote 0 and 65
        cable.setElectrodes(24);
        cable.setElectrodesSpacing(0.5F);
        cable.setDepth(40);
        screen = std::make_unique<SWlConfiguration2CentralWidget>(cable);
        screen->show();
    }

    void setRow(const QString& prefix, int row, const QString& name, int am, int mn)
    {
        // Widgets are found by names put together from the prefix and row: "rip" and 1 give
        // m_rip1CheckBox, m_rip1NameLineEdit and so on.
        child<QCheckBox>(*screen, QString("m_%1%2CheckBox").arg(prefix).arg(row)).setChecked(true);
        child<QLineEdit>(*screen, QString("m_%1%2NameLineEdit").arg(prefix).arg(row)).setText(name);
        // An AM of 0 means that the AM box is not looked up, which is how the self potential rows
        // are set; they are described by MN alone.
        if (am > 0)
            child<QSpinBox>(*screen, QString("m_%1%2AmSpinBox").arg(prefix).arg(row)).setValue(am);
        child<QSpinBox>(*screen, QString("m_%1%2MnSpinBox").arg(prefix).arg(row)).setValue(mn);
    }

    SWlConfiguration cable;
    Operator user;
    std::unique_ptr<SWlConfiguration2CentralWidget> screen;
};

TEST_F(WlConfiguration2, BuildsEachProbeFromItsDistancesAlongTheCable)
{
    setRow("rip", 1, "Short", 1, 1);
    setRow("rip", 3, "", 2, 3);
    child<QGroupBox>(*screen, "m_spGroupBox").setChecked(true);
    setRow("sp", 1, "Far", 0, 0);
    setRow("sp", 2, "Near", 0, 2);
    QSignalSpy next(screen.get(), &SWlConfiguration2CentralWidget::s_wlConfiguration2);
    click(*screen, "m_startPushButton");
    ASSERT_EQ(next.size(), 1);
    const SWlConfiguration configuration = emitted(next);
    EXPECT_EQ(configuration.electrodes(), 24);
    EXPECT_EQ(configuration.depth(), 40.0F);

    const SWlRipConfiguration& rip = configuration.wlRipConfiguration();
    EXPECT_TRUE(rip.isEnabled());
    EXPECT_EQ(rip.names(), (QStringList{"Short[AM=1;MN=1]", "[AM=2;MN=3]"}));
    // A is put on electrode 1, M lies AM steps further and N lies MN steps beyond M. Row 1 with 1
    // and 1 gives M 2 and N 3; row 3 with 2 and 3 gives M 3 and N 6. B is the remote electrode 65.
    // Row 2 was not chosen and leaves no gap, so row 3 is the second entry.
    EXPECT_EQ(rip.aElectrodes(), (QVector<quint8>{1, 1}));
    EXPECT_EQ(rip.mElectrodes(), (QVector<quint8>{2, 3}));
    EXPECT_EQ(rip.nElectrodes(), (QVector<quint8>{3, 6}));
    EXPECT_EQ(rip.bElectrodes(), (QVector<quint8>{65, 65}));

    const SWlSpConfiguration& sp = configuration.wlSpConfiguration();
    EXPECT_TRUE(sp.isEnabled());
    EXPECT_EQ(sp.names(), (QStringList{"Far[MN=0]", "Near[MN=2]"}));
    EXPECT_EQ(sp.mElectrodes(), (QVector<quint8>{1, 1}));
    // M stays on electrode 1 and N lies MN steps further, so an MN of 2 gives 3. An MN of 0
    // selects the remote electrode 0 instead of placing N on top of M.
    EXPECT_EQ(sp.nElectrodes(), (QVector<quint8>{0, 3}));
}

TEST_F(WlConfiguration2, ATechniqueNotChosenStaysEmpty)
{
    // Nothing is changed on the screen, so this also shows that its defaults are enough to
    // continue.
    QSignalSpy next(screen.get(), &SWlConfiguration2CentralWidget::s_wlConfiguration2);
    click(*screen, "m_startPushButton");
    ASSERT_EQ(next.size(), 1);
    const SWlSpConfiguration sp = emitted(next).wlSpConfiguration();
    EXPECT_FALSE(sp.isEnabled());
    EXPECT_TRUE(sp.names().isEmpty() && sp.mElectrodes().isEmpty() && sp.nElectrodes().isEmpty());
}

TEST_F(WlConfiguration2, RefusesProbesThatCannotBeMeasured)
{
    // Each case pairs a message with the steps that provoke it. The lambdas reach the screen
    // through the fixture when they are called, so they act on the one made for their own case.
    const struct
    {
        const char* message;
        std::function<void()> arrange;
    } cases[] = {
        {"Choose resistivity and IP, self potential or both",
         [&] { child<QGroupBox>(*screen, "m_ripGroupBox").setChecked(false); }},
        {"Choose at least one resistivity and IP probe",
         [&] { child<QCheckBox>(*screen, "m_rip1CheckBox").setChecked(false); }},
        {"Two resistivity and IP probes have the same AM and MN",
         [&] {
             // The names differ on purpose: probes count as equal by their distances, not by what
             // they are called.
             setRow("rip", 1, "a", 2, 2);
             setRow("rip", 4, "b", 2, 2);
         }},
        {"Two self potential probes have the same MN",
         [&] {
             child<QGroupBox>(*screen, "m_spGroupBox").setChecked(true);
             setRow("sp", 2, "", 0, 1);
             setRow("sp", 3, "", 0, 1);
         }},
    };
    for (const auto& [message, arrange] : cases) {
        SCOPED_TRACE(message);
        // A new screen brings back the defaults, so that choices made for one case cannot provoke
        // the message of the next.
        screen = std::make_unique<SWlConfiguration2CentralWidget>(cable);
        screen->show();
        arrange();
        QSignalSpy next(screen.get(), &SWlConfiguration2CentralWidget::s_wlConfiguration2);
        // The answer has to be arranged before the click, because the message is over when the
        // click returns and isDone() is read without a wait.
        user.expectMessage(message);
        click(*screen, "m_startPushButton");
        EXPECT_TRUE(user.isDone());
        EXPECT_TRUE(next.isEmpty());
    }
}

TEST(WlSessionWizard, ItsHelpIsThePageOfTheClassAloneSinceItOnlyContinues)
{
    SWlSessionWizardCentralWidget wizard;
    wizard.show();
    Operator user;
    user.expect<HelpDialog>([](HelpDialog& dialog) {
        EXPECT_TRUE(child<QTextBrowser>(dialog).toPlainText().startsWith("Back\nContinue WL session\n"));
        dialog.reject();
    });
    click(wizard, "m_helpToolButton");
    EXPECT_TRUE(user.isDone());
}
