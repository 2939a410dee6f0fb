/*
 * Follows the measuring settings from the dialogs that choose them, through the simulated
 * instrument that acknowledges them, to the widget and plot that show them. Tests that send
 * anything keep a SimulatedLink alive around the dialog; those that only look at choices make do
 * with an Instrument of the model. Dialogs opened by a click or by exec() block, so the Operator
 * is told beforehand how to answer them. The dialogs show small numbers, such as 25 for the
 * voltage, while SEriSettings holds the instrument's units, 25000. Accepted choices are kept in a
 * SettingsStore group per model, which some tests fill beforehand.
 */
#include "core/SettingsStore.h"
#include "link/protocol/STaskManager.h"
#include "link/ui/SErrorDialog.h"
#include "models/Instrument.h"
#include "session/common/SFailureDialog.h"
#include "session/common/electrodes/SConfigureDialog.h"
#include "session/common/settings/SQuickSettingsDialog.h"
#include "session/common/settings/SSettingsDialog.h"
#include "session/common/settings/SSettingsWidget.h"
#include "session/common/settings/STimingPlotWidget.h"
#include "support/Fit.h"
#include "support/Operator.h"
#include "support/SimulatedLink.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <qwt_plot.h>
#include <qwt_plot_intervalcurve.h>

#include <gmock/gmock.h>

namespace {

QString current(const QWidget& dialog, const QString& comboBox)
{
    return child<QComboBox>(dialog, comboBox).currentText();
}

QString text(const QWidget& widget, const QString& label)
{
    return child<QLabel>(widget, label).text();
}

/// Runs OK on a shown dialog and waits until it is accepted; false when it was not.
bool sendAndAccept(SSettingsDialog& dialog)
{
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    click(dialog, "m_okPushButton");
    // wait() counts only signals that come while it runs, so an accept inside the click itself
    // would not do: the dialog must wait for the instrument.
    return accepted.wait(10000);
}

// Values in the instrument's units: the voltage 12000 is shown as 12 and the power 100000000 as
// 100. At 60 samples per second the 15 pulse samples are shown as 249 msec.
SEriSettings someSettings()
{
    SEriSettings settings;
    settings.setCoefficientOfVariation(1);
    settings.setMaximumOutputPower(100000000);
    settings.setMaximumStackings(4);
    settings.setMinimumStackings(2);
    settings.setOutputVoltage(12000);
    settings.setPauseDelay(20);
    settings.setPauseSamples(10);
    settings.setPulseDelay(40);
    settings.setPulseSamples(15);
    settings.setSelfPotentialSamples(7);
    settings.setSixtySamplesPerSecond(true);
    return settings;
}

} // namespace

TEST(SettingsDialog, OffersTheModelsDefaultsAndSendsThemInTheInstrumentsUnits)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    SSettingsDialog dialog(connectedInstrument(), true, false, false, false);
    dialog.show();
    EXPECT_EQ(current(dialog, "m_sampleRateComboBox"), "50");
    EXPECT_EQ(current(dialog, "m_pulseDelayComboBox"), "40");
    EXPECT_EQ(current(dialog, "m_pulseSamplesComboBox"), "8");
    EXPECT_EQ(current(dialog, "m_outputVoltageComboBox"), "100");
    EXPECT_EQ(current(dialog, "m_minimumStackingsComboBox"), "3");
    EXPECT_EQ(current(dialog, "m_maximumStackingsComboBox"), "5");
    EXPECT_EQ(current(dialog, "m_coefficientOfVariationComboBox"), "0.5");
    EXPECT_FALSE(child<QCheckBox>(dialog, "m_kr7700tCheckBox").isChecked());
    EXPECT_TRUE(dialog.eriSettings().maximumOutputPower() == 0) << "nothing before OK";

    choose(dialog, "m_outputVoltageComboBox", "25");
    choose(dialog, "m_maximumOutputPowerComboBox", "100");
    // The minimum is chosen above the maximum on purpose; OK has to swap them to 2 and 5 before
    // sending.
    choose(dialog, "m_minimumStackingsComboBox", "5");
    choose(dialog, "m_maximumStackingsComboBox", "2");
    choose(dialog, "m_sampleRateComboBox", "60");
    choose(dialog, "m_pulseSamplesComboBox", "15");
    // 249 is 15 times 16.6 msec; an exact sixtieth of a second would give 250.
    EXPECT_EQ(text(dialog, "m_pulseSamplesDurationLabel"), "249 msec") << "as the instrument's clock counts";
    ASSERT_TRUE(sendAndAccept(dialog));

    EXPECT_EQ(current(dialog, "m_minimumStackingsComboBox"), "2") << "the stackings are put in order";
    EXPECT_EQ(current(dialog, "m_maximumStackingsComboBox"), "5");
    const SEriSettings sent = dialog.eriSettings();
    EXPECT_EQ(sent.outputVoltage(), 25000.0F);
    EXPECT_EQ(sent.maximumOutputPower(), 100000000.0F);
    EXPECT_EQ(sent.minimumStackings(), 2);
    EXPECT_EQ(sent.maximumStackings(), 5);
    EXPECT_TRUE(sent.sixtySamplesPerSecond());
    EXPECT_EQ(sent.coefficientOfVariation(), 0.5F);
    // Read from the simulator's side, so this shows what arrived and not just what the dialog
    // believes it sent.
    EXPECT_EQ(link.settings().outputVoltage(), 25000.0F) << "the instrument measures with them";
    EXPECT_EQ(link.settings().pulseSamples(), 15);
    EXPECT_EQ(link.settings().maximumStackings(), 5);
}

TEST(SettingsDialog, RemembersAcknowledgedChoicesPerModelOnly)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    {
        SSettingsDialog dialog(connectedInstrument(), true, false, false, false);
        dialog.show();
        choose(dialog, "m_pulseDelayComboBox", "100");
        // The failure is used up by the next settings message: the second OK below goes through
        // without another order.
        link.simulator().orderFailure(Failure::ErrorReport, MessageType::Settings);
        presentErrorsInDialog();
        Operator user;
        user.expectClick<SErrorDialog>();
        click(dialog, "m_okPushButton");
        // The OK button is enabled again only when the failed attempt is over, and a click before
        // that would be lost.
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && child(dialog, "m_okPushButton").isEnabled(); }));
        EXPECT_TRUE(dialog.isVisible()) << "an error leaves the dialog open";
        EXPECT_FALSE(SettingsStore("SSettingsDialog::Dunel").contains("m_pulseDelayComboBox"));
        choose(dialog, "m_pulseSamplesComboBox", "20");
        ASSERT_TRUE(sendAndAccept(dialog));
    }
    // The first dialog has gone, so both choices can only come from the store. The delay of 100 is
    // there too, although its first sending failed, because the later, acknowledged one carried
    // it.
    SSettingsDialog again(connectedInstrument(), true, false, false, false);
    EXPECT_EQ(current(again, "m_pulseDelayComboBox"), "100");
    EXPECT_EQ(current(again, "m_pulseSamplesComboBox"), "20");
    const auto other = Instrument::create("Bovra");
    SSettingsDialog otherModel(other.get(), true, false, false, false);
    EXPECT_EQ(current(otherModel, "m_pulseDelayComboBox"), "40");
}

// Numbers that are too large end at 60 and 200, a negative one at 40, and a text that is no number
// at 0.1. No box may be left without a current entry, since its text is what gets sent.
TEST(SettingsDialog, KeepsEveryChoiceWithinItsEntriesWhateverTheStoreHolds)
{
    SettingsStore store("SSettingsDialog::Dunel");
    store.setValue("m_sampleRateComboBox", 5);
    store.setValue("m_pulseSamplesComboBox", 100000);
    store.setValue("m_pulseDelayComboBox", -3);
    store.setValue("m_coefficientOfVariationComboBox", "damaged");
    store.sync();
    // A model without a link is enough here, as nothing is sent.
    const auto model = Instrument::create("Dunel");
    SSettingsDialog dialog(model.get(), true, false, false, false);
    EXPECT_EQ(current(dialog, "m_sampleRateComboBox"), "60");
    EXPECT_EQ(current(dialog, "m_pulseSamplesComboBox"), "200");
    EXPECT_EQ(current(dialog, "m_pulseDelayComboBox"), "40");
    EXPECT_EQ(current(dialog, "m_coefficientOfVariationComboBox"), "0.1");
}

TEST(SettingsDialog, InWellLoggingOffersOnlyItsVoltageAndNoExternalTransmitter)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    // Stored as checked, to show that the well logging dialog neither takes over this state nor
    // changes it.
    SettingsStore("SSettingsDialog::Dunel").setValue("m_kr7700tCheckBox", true);
    SSettingsDialog dialog(connectedInstrument(), true, true, false, true);
    dialog.show();
    auto& voltages = child<QComboBox>(dialog, "m_outputVoltageComboBox");
    ASSERT_EQ(voltages.count(), 1);
    EXPECT_EQ(voltages.currentText(), "36");
    auto& kr7700t = child<QCheckBox>(dialog, "m_kr7700tCheckBox");
    EXPECT_FALSE(kr7700t.isEnabled());
    EXPECT_FALSE(kr7700t.isChecked());
    ASSERT_TRUE(sendAndAccept(dialog));
    EXPECT_EQ(dialog.eriSettings().outputVoltage(), 36000.0F);
    EXPECT_FALSE(dialog.eriSettings().kr7700t());
    // Both kinds of dialog use the model's one group. If the well's only voltage or its forced-off
    // box were stored, the choices made for ordinary measuring would be lost.
    const SettingsStore store("SSettingsDialog::Dunel");
    EXPECT_FALSE(store.contains("m_outputVoltageComboBox"));
    EXPECT_TRUE(store.value("m_kr7700tCheckBox").toBool()) << "the box's state is not the well's";
}

TEST(SettingsDialog, ClosesOnlyOnceTheInstrumentHasAnsweredSoThatWhatItTookIsWhatIsRead)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    SSettingsDialog dialog(connectedInstrument(), true, false, false, false);
    Operator user;
    user.expect<SSettingsDialog>([](SSettingsDialog& shown) {
        choose(shown, "m_minimumStackingsComboBox", "4");
        click(shown, "m_okPushButton");
        // Before the answer: Escape, and the title bar's close button.
        QTest::keyClick(&shown, Qt::Key_Escape);
        // Neither this nor Escape may reject the dialog while the answer is awaited; otherwise
        // exec() below would return Rejected although the instrument had taken the settings.
        shown.close();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.eriSettings().minimumStackings(), 4);
    EXPECT_EQ(link.settings().minimumStackings(), 4);

    // After an error nothing is under way, and the window closes again.
    QSignalSpy lost(STaskManager::instance()->client(), &Client::s_connected);
    // The program must have noticed the loss before the next OK, so that the sending fails instead
    // of waiting for an answer.
    link.simulator().dropLinks();
    ASSERT_TRUE(lost.wait(10000));
    user.expect<SSettingsDialog>([](SSettingsDialog& shown) {
        click(shown, "m_okPushButton");
        // The button comes back once the failed sending is over, and from then on Escape closes
        // the dialog.
        EXPECT_TRUE(waitUntil([&] { return child(shown, "m_okPushButton").isEnabled(); }));
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

// Reset is not the same as a fresh dialog: the coefficient goes to 0.1, where a fresh one shows
// 0.5, and the chosen rate of 60 stays. The pulse samples go from 30 back to 8, and the external
// transmitter is switched off, which frees the voltage box again.
TEST(SettingsDialog, ResetLeavesTheSampleRateAndTakesTheFirstCoefficient)
{
    const auto model = Instrument::create("Dunel");
    SSettingsDialog dialog(model.get(), true, false, false, false);
    dialog.show();
    choose(dialog, "m_sampleRateComboBox", "60");
    choose(dialog, "m_pulseSamplesComboBox", "30");
    child<QCheckBox>(dialog, "m_kr7700tCheckBox").click();
    EXPECT_FALSE(child(dialog, "m_outputVoltageComboBox").isEnabled())
        << "the external transmitter has its own";
    Operator user;
    user.expectMessage("Reset to defaults?", QMessageBox::Yes);
    click(dialog, "m_resetPushButton");
    EXPECT_EQ(current(dialog, "m_sampleRateComboBox"), "60");
    EXPECT_EQ(current(dialog, "m_pulseSamplesComboBox"), "8");
    EXPECT_EQ(current(dialog, "m_coefficientOfVariationComboBox"), "0.1");
    EXPECT_TRUE(child(dialog, "m_outputVoltageComboBox").isEnabled());
}

TEST(SettingsDialog, PresetsFromSettingsWhereAnEntryShowsThem)
{
    const auto model = Instrument::create("Bovra");
    SSettingsDialog dialog(model.get(), true, false, false, false);
    SEriSettings settings = someSettings();
    // A value without an entry leaves the box where it was, here at 40, and does not stop the
    // other settings from being taken over.
    settings.setPulseDelay(41); // not offered
    dialog.setEriSettings(settings);
    EXPECT_EQ(current(dialog, "m_pulseDelayComboBox"), "40");
    EXPECT_EQ(current(dialog, "m_outputVoltageComboBox"), "12");
    EXPECT_EQ(current(dialog, "m_maximumOutputPowerComboBox"), "100");
    EXPECT_EQ(current(dialog, "m_coefficientOfVariationComboBox"), "1.0");
    EXPECT_EQ(current(dialog, "m_sampleRateComboBox"), "60");
    EXPECT_EQ(current(dialog, "m_pauseSamplesComboBox"), "10");
}

TEST(QuickSettingsDialog, SendsTheStoredValuesAfterASecond)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    SQuickSettingsDialog dialog(someSettings());
    // Drops what came in while connecting, so that the list below holds only what the dialog
    // sends.
    link.forgetReceived();
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_GE(clock.elapsed(), 1000);
    // The whole list is compared, so a second sending or any other task would fail the test too.
    EXPECT_EQ(link.received(), QList<MessageType>{MessageType::Settings});
    EXPECT_EQ(link.settings().outputVoltage(), 12000.0F) << "in millivolts, as stored";
    EXPECT_EQ(link.settings().maximumOutputPower(), 100000000.0F);
    EXPECT_TRUE(link.settings().sixtySamplesPerSecond());
}

TEST(QuickSettingsDialog, IsRejectedAfterAnErrorOrWhenClosedAndThenSendsNothing)
{
    SimulatedLink link("Dunel");
    ASSERT_TRUE(link.isConnected());
    presentErrorsInDialog();
    link.simulator().orderFailure(Failure::ErrorReport, MessageType::Settings);
    {
        Operator user;
        user.expect<SQuickSettingsDialog>([](SQuickSettingsDialog&) {}); // it closes by itself
        // The expectations are met in order: the settings dialog appears first, then the error.
        user.expectClick<SErrorDialog>();
        SQuickSettingsDialog dialog(someSettings());
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    link.forgetReceived();
    auto dialog = std::make_unique<SQuickSettingsDialog>(someSettings());
    // Runs as soon as exec() starts its event loop, well within the second before the sending.
    QTimer::singleShot(0, dialog.get(), &QDialog::reject);
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    QEventLoop later;
    // Longer than the dialog's one-second delay, so a sending that had survived the rejection
    // would have arrived by now. The dialog itself is still alive during the wait, so its silence
    // is not due to its destruction.
    QTimer::singleShot(1500, &later, &QEventLoop::quit);
    later.exec();
    EXPECT_TRUE(link.received().isEmpty());
}

TEST(SettingsWidget, ShowsTheSettingsAsTheInstrumentTimesThem)
{
    SEriSettings settings = someSettings();
    SSettingsWidget widget(settings, true, false, true, false);
    EXPECT_EQ(text(widget, "m_sampleRateLabel"), "60");
    // A sample at this rate counts as 16.6 msec: 15 make 249 and 10 make 166. At 50 per second it
    // is 20 msec, so 18 make 360 below.
    EXPECT_EQ(text(widget, "m_pulseSamplesLabel"), "15 (249 msec)");
    EXPECT_EQ(text(widget, "m_pauseSamplesLabel"), "10 (166 msec)");
    EXPECT_EQ(text(widget, "m_outputVoltageLabel"), "12");
    EXPECT_EQ(text(widget, "m_maximumOutputPowerLabel"), "100");
    EXPECT_EQ(text(widget, "m_stackingsLabel"), "2 ... 4");
    EXPECT_EQ(text(widget, "m_coefficientOfVariationLabel"), "1.0");

    settings.setSixtySamplesPerSecond(false);
    settings.setPulseSamples(18);
    settings.setKr7700t(true);
    SSettingsWidget external(settings, true, false, true, false);
    external.show();
    EXPECT_EQ(text(external, "m_pulseSamplesLabel"), "18 (360 msec)");
    EXPECT_TRUE(child<QCheckBox>(external, "m_kr7700tCheckBox").isChecked());
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false for a
    // label on a tab that is not in front.
    EXPECT_TRUE(child(external, "m_outputVoltageLabel").isHidden());
    EXPECT_TRUE(child(external, "m_maximumOutputPowerTextLabel").isHidden());
}

TEST(SettingsWidget, ForSelfPotentialShowsOnlyTheSampleRows)
{
    SSettingsWidget widget(someSettings(), false, true, true, false);
    widget.show();
    EXPECT_EQ(text(widget, "m_selfPotentialSamplesLabel"), "7");
    EXPECT_FALSE(child(widget, "m_selfPotentialSamplesLabel").isHidden());
    EXPECT_TRUE(child(widget, "m_pulseDelayLabel").isHidden());
    EXPECT_TRUE(child(widget, "STimingPlotWidget").isHidden());
    auto& tabs = child<QTabWidget>(widget, "m_tabWidget");
    EXPECT_FALSE(tabs.isTabVisible(1));
    // The layout has to be finished before heights are measured.
    settle();
    const QWidget& rate = child(widget, "m_sampleRateLabel");
    // With most rows hidden, the remaining ones could be stretched to fill the space; one pixel is
    // allowed for rounding.
    EXPECT_LE(rate.height(), rate.sizeHint().height() + 1) << "the rows keep their own height";
}

TEST(SettingsWidget, ShowsBothTabNamesWholeInEveryLanguage)
{
    // The empty name stands for the texts as written in the source, with no translator installed.
    for (const char* catalogue : {"", ":/qm/Rus.qm", ":/qm/Esp.qm"}) {
        QTranslator translator;
        if (*catalogue) {
            ASSERT_TRUE(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
        }
        // Built after the translator is installed, so that its texts are made in that language.
        SSettingsWidget widget(someSettings(), true, false, true, false);
        widget.show();
        settle();
        const auto& tabs = child<QTabWidget>(widget, "m_tabWidget");
        // A tab bar that wants more width than the tab widget has would have to cut its names or
        // scroll.
        EXPECT_LE(tabs.tabBar()->sizeHint().width(), tabs.width()) << catalogue;
        QCoreApplication::removeTranslator(&translator);
    }
}

// The two expected dialogs belong to the two clicks: the first changes the voltage, the second is
// cancelled. The signal count must be 1 after both.
TEST(SettingsWidget, ChangeEmitsOnceWhatTheInstrumentTook)
{
    SimulatedLink link("Bovra");
    ASSERT_TRUE(link.isConnected());
    SSettingsWidget widget(someSettings(), true, false, true, false);
    widget.show();
    QSignalSpy changed(&widget, &SSettingsWidget::s_settingsChanged);
    Operator user;
    user.expect<SSettingsDialog>([](SSettingsDialog& dialog) {
        EXPECT_FALSE(child(dialog, "m_pulseSamplesComboBox").isEnabled()) << "the sampling is fixed";
        choose(dialog, "m_outputVoltageComboBox", "50");
        click(dialog, "m_okPushButton");
    });
    user.expect<SSettingsDialog>([](SSettingsDialog& dialog) { dialog.reject(); });
    click(widget, "m_changePushButton");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(text(widget, "m_outputVoltageLabel"), "50");
    // The pulse samples box is disabled for this model, yet the 15 given to the widget must come
    // back unchanged and not be replaced by the model's default.
    EXPECT_EQ(widget.eriSettings().pulseSamples(), 15) << "the rest as it was";
    click(widget, "m_changePushButton");
    EXPECT_EQ(changed.size(), 1) << "a cancelled change says nothing";
}

TEST(TimingPlot, DrawsOneBandPerIntervalOfTheCycle)
{
    STimingPlotWidget widget;
    // At 50 per second a sample takes 20 msec. The delay ends at 40, 18 pulse samples add 360 up
    // to 400, the pause delay of 20 ends at 420, and 10 pause samples add 200 up to 620.
    widget.setTiming(50, 40, 18, 20, 10);
    const auto& plot = child<QwtPlot>(widget);
    const QwtPlotItemList curves = plot.itemList(QwtPlotItem::Rtti_PlotIntervalCurve);
    ASSERT_EQ(curves.size(), 4);
    const double ends[] = {40, 400, 420, 620};
    for (int i = 0; i < 4; ++i) {
        // The list was filtered by this item type, which makes the static cast valid.
        const auto* curve = static_cast<const QwtPlotIntervalCurve*>(curves[i]);
        EXPECT_EQ(curve->boundingRect().right(), ends[i]) << "band " << i;
    }
    EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 620);
    widget.setTiming(60, 0, 15, 0, 0);
    // 15 samples at 60 per second are exactly 250 msec here, where the widget's label says 249.
    EXPECT_DOUBLE_EQ(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 250) << "not rounded like the labels";
}

TEST(SessionDialogs, AreWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    SimulatedLink link("Dunel"); // the quick settings go to an instrument
    ASSERT_TRUE(link.isConnected());
    // Functions that make the dialogs, not finished ones, so that each can be built anew for a
    // language.
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [] { return std::make_unique<SQuickSettingsDialog>(someSettings()); },
        [] { return std::make_unique<SFailureDialog>(); },
        [] { return std::make_unique<SConfigureDialog>(4, "1 - 32", "33 - 64", "0 and 65", true); },
    };
    // On a failure the matcher prints what the result holds, not merely that it was not empty.
    for (const auto& make : dialogs)
        EXPECT_THAT(outOfReachInEachLanguage(make), testing::IsEmpty());
}
