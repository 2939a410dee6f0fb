#include "session/tools/STestSettingsCentralWidget.h"

#include "session/SimulatorLink.h"
#include "session/common/settings/SettingsTransfer.h"
#include "simulator/SimulatedInstrument.h"
#include "support/Operator.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using TestSettings = SimulatorLink;

TEST_F(TestSettings, OneMeasurementBetweenTheChosenElectrodesShowsItsSignals)
{
    start("Dunel");
    const SEriSettings settings = toEriSettings(simulator->instrument().settings());
    STestSettingsCentralWidget screen(settings);
    screen.show();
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
