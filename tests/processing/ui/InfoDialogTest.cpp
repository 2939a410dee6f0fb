/*
 * Builds the settings page and the information dialog from prepared data, then reads their child
 * widgets back by object name. The expected texts are literal, so a changed format or a renamed
 * widget fails here. Visibility is checked too, and that depends on which window and which tab
 * page is showing.
 */
#include "Projects.h"
#include "processing/data/PArrangement.h"
#include "processing/ui/info/PInfoDialog.h"
#include "processing/ui/info/PSettingsWidget.h"
#include "support/Gui.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

QString text(const QWidget& widget, const char* name)
{
    return child<QLabel>(widget, name).text();
}

} // namespace

TEST(PSettingsWidget, ShowsTheMeasuringCycle)
{
    PSettingsWidget fifty(measuredSettings());
    // A child of a hidden window reports isVisible() as false, so without show() the last check of
    // this block would prove nothing.
    fifty.show();
    EXPECT_EQ(text(fifty, "m_sampleRateLabel"), "50");
    EXPECT_EQ(text(fifty, "m_pulseSamplesLabel"), "10 (200 msec)");
    EXPECT_EQ(text(fifty, "m_pauseSamplesLabel"), "7 (140 msec)");
    EXPECT_EQ(text(fifty, "m_outputVoltageLabel"), "48");
    EXPECT_EQ(text(fifty, "m_maximumOutputPowerLabel"), "250");
    EXPECT_EQ(text(fifty, "m_stackingsLabel"), "2 ... 4");
    EXPECT_EQ(text(fifty, "m_coefficientOfVariationLabel"), "0.5");
    EXPECT_FALSE(child<QLabel>(fifty, "m_unavailableLabel").isVisible());

    PSettingsWidget sixty(measuredSettings(true, true));
    sixty.show();
    // Fractions are cut, not rounded: 10 samples at 60 per second last 166.67 msec, 7 last 116.67.
    EXPECT_EQ(text(sixty, "m_pulseSamplesLabel"), "10 (166 msec)");
    EXPECT_EQ(text(sixty, "m_pauseSamplesLabel"), "7 (116 msec)");
    const auto& external = child<QCheckBox>(sixty, "m_kr7700tCheckBox");
    EXPECT_TRUE(external.isChecked());
    EXPECT_FALSE(external.isEnabled());
    // Widgets on a tab page that is not current count as invisible, so the page is switched before
    // visibility is read.
    child<QTabWidget>(sixty, "m_tabWidget").setCurrentIndex(1);
    EXPECT_FALSE(sixty.findChild<QLabel*>("m_outputVoltageLabel")->isVisible());
    EXPECT_FALSE(sixty.findChild<QLabel*>("m_maximumOutputPowerTextLabel")->isVisible());
}

TEST(PSettingsWidget, WithoutSettingsSaysUnavailable)
{
    // Braces matter: with parentheses this line would declare a function.
    PSettingsWidget none{SEriSettings()};
    none.show();
    EXPECT_FALSE(none.findChild<QTabWidget*>("m_tabWidget")->isVisible());
    const auto& unavailable = child<QLabel>(none, "m_unavailableLabel");
    EXPECT_TRUE(unavailable.isVisible());
    EXPECT_EQ(unavailable.text(), "UNAVAILABLE");
}

TEST(PInfoDialog, ShowsTheGroupsArrangement)
{
    PArrangement arrangement;
    arrangement.setInstrumentName("Dunel");
    arrangement.setHubsElectrodesPositions({{0, {{1, QVector3D(0, 0, 0)}, {2, QVector3D(1, 0, 0)}}}});
    arrangement.setEriSettings(measuredSettings());
    PInfoDialog dialog(arrangement);
    const auto& tabs = child<QTabWidget>(dialog, "m_tabWidget");
    EXPECT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(dialog.findChildren<PSettingsWidget*>().size(), 1);
    // The dialog is not shown here, so isVisible() would be false regardless; isVisibleTo() tells
    // what showing it would reveal.
    EXPECT_FALSE(dialog.findChild<QLabel*>("m_windowTitleLabel")->isVisibleTo(&dialog));
}
