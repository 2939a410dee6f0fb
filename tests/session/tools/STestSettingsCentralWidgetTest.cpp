/*
 * Takes single trial measurements from the settings test screen and checks the sentence and
 * signals it shows. Each test builds the screen from the settings of the simulated instrument,
 * presses measure, and waits for the result label to fill, which marks the end of the trial. The
 * first test covers a good reply; the parameterised one orders a damaged reply and checks its
 * wording in three languages.
 */
#include "session/tools/STestSettingsCentralWidget.h"

#include "session/SimulatorLink.h"
#include "session/common/settings/SettingsTransfer.h"
#include "simulator/SimulatedInstrument.h"
#include "support/Fit.h"
#include "support/Operator.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using TestSettings = SimulatorLink;

TEST_F(TestSettings, OneMeasurementBetweenTheChosenElectrodesShowsItsSignals)
{
    start("Dunel");
    // The screen starts from the settings the simulated instrument already holds, and the test
    // later expects the measurement as the sole task.
    const SEriSettings settings = toEriSettings(simulator->instrument().settings());
    STestSettingsCentralWidget screen(settings);
    screen.show();
    // The measuring pair M and N, 2 and 3, lies between the current pair A and B, 1 and 4.
    choose(screen, "m_aComboBox", "1");
    choose(screen, "m_bComboBox", "4");
    choose(screen, "m_mComboBox", "2");
    choose(screen, "m_nComboBox", "3");
    click(screen, "m_measurePushButton");
    const auto& result = child<QLabel>(screen, "m_resultLabel");
    ASSERT_TRUE(waitUntil([&] { return !result.text().isEmpty(); }));
    EXPECT_TRUE(result.text().startsWith("Current: ")) << qPrintable(result.text());
    EXPECT_EQ(tasks(), QList<MessageType>{MessageType::Eri});
    const auto& view = child<QComboBox>(screen, "m_viewComboBox");
    ASSERT_EQ(view.count(), 3) << "the output current and voltage, and the one channel";
    EXPECT_EQ(view.currentText(), "Input voltage [mV] - channel  1");
    EXPECT_TRUE(child(screen, "m_measurePushButton").isVisible()) << "ready for the next one";
    EXPECT_EQ(child<QTabWidget>(screen, "m_tabWidget").currentWidget()->objectName(), "m_testTab");
    screen.resize(1024, 600);
    screenshot(screen);
}

struct DamagedTrial
{
    Failure damage;
    int language;
    const char* current; ///< What the text says of the current, after "Current: " or its translation.
    const char* voltage; ///< What it says of the voltage, at its end.
};

// GoogleTest finds this function by argument-dependent lookup and uses it to describe a failing
// parameter, so it has to stay in the namespace of DamagedTrial.
void PrintTo(const DamagedTrial& trial, std::ostream* out)
{
    *out << languageName(trial.language) << " damage " << int(trial.damage);
}

// Joins the simulator fixture with the parameter interface; TEST_P needs both, and there is
// nothing to add to them.
class DamagedTrialReply : public SimulatorLink, public testing::WithParamInterface<DamagedTrial>
{
};

// A faulty receiver or cable measured nothing on the channel: the trial says so, and never shows 0 or nan
// where a voltage would stand.
TEST_P(DamagedTrialReply, SaysWhatWasNotMeasured)
{
    const DamagedTrial& trial = GetParam();
    // The language is chosen before the screen is made and the object lives until the test ends,
    // so the texts are built and compared under the same language.
    const LanguageChosen chosen(trial.language);
    start("Dunel");
    STestSettingsCentralWidget screen(toEriSettings(simulator->instrument().settings()));
    screen.show();
    simulator->orderFailure(trial.damage, MessageType::Eri);
    click(screen, "m_measurePushButton");
    const auto& result = child<QLabel>(screen, "m_resultLabel");
    ASSERT_TRUE(waitUntil([&] { return !result.text().isEmpty(); }));
    const QString text = result.text();
    // The expected texts hold Cyrillic and accented letters as UTF-8 bytes, so they are converted
    // explicitly.
    EXPECT_TRUE(text.contains(QString::fromUtf8(trial.current))) << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(trial.voltage))) << qPrintable(text);
    EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << qPrintable(text);
    EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << qPrintable(text);
}

// A missing channel still has a current, so just its unit is matched, in each language. Without
// current the text gives 0.000 mA and still ends in a voltage. With too few pulses the voltage is
// reported as not measured.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedTrialReply,
    testing::Values(DamagedTrial{Failure::MissingChannel, 0, " mA,", "input voltage: not measured"},
                    DamagedTrial{Failure::NoCurrent, 0, "Current: 0.000 mA,", " mV"},
                    DamagedTrial{Failure::FewPulses, 0, "Current: ", "input voltage: not measured"},
                    DamagedTrial{Failure::MissingChannel, 1, " мА,", "входное напряжение: не измерено"},
                    DamagedTrial{Failure::MissingChannel, 2, " mA,", "tensión de entrada: no medida"}));
