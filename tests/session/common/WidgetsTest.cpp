/*
 * Checks the status widgets and the failure dialog through what an operator sees: label texts,
 * table cells, progress bars, buttons and the clipboard. The statistics, error list and position
 * tests set values directly and read the result at once. The instrument status tests run against a
 * simulated link, whose answers arrive later, so they wait for a visible change before they check
 * the rest. Modal dialogs are answered by an Operator that must know its task before the dialog
 * opens.
 */
#include "core/Hubs.h"
#include "link/protocol/STaskManager.h"
#include "link/ui/SErrorDialog.h"
#include "session/common/SFailureDialog.h"
#include "session/common/status/SGpsDataWidget.h"
#include "session/common/status/SInstrumentStatusWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "session/common/status/SStatisticsWidget.h"
#include "support/Operator.h"
#include "support/SimulatedLink.h"
#include "widgets/DataTableWidget.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// The same channel values serve as input voltages, resistivities, chargeabilities and coefficients
// of variation, so the last four table rows start from equal numbers and differ only in how each
// quantity is treated.
SEriResult result(float current, float voltage, const QVector<float>& channels = {})
{
    SEriResult result;
    result.setOutputCurrent(current);
    result.setOutputVoltage(voltage);
    result.setInputVoltages(channels);
    result.setResistivities(channels);
    result.setChargeabilities(channels);
    result.setCoefficientsOfVariation(channels);
    return result;
}

/// Minimum, median and maximum of each of the eight rows.
QStringList statistics(const SStatisticsWidget& widget)
{
    // The statistics table is recognised by its three columns. Without such a table the list is
    // empty, and the comparisons fail instead of reading past its end.
    const QList<DataTableWidget*> tables = widget.findChildren<DataTableWidget*>();
    for (const DataTableWidget* table : tables) {
        if (table->columnCount() == 3)
            return table->values();
    }
    return {};
}

QStringList repeated(int count, const QString& text)
{
    return QVector<QString>(count, text).toList();
}

// The cells come row by row, three to a row: row 4 starts at cell 12. The 24 cells make eight
// rows.
QStringList row(const QStringList& values, int row)
{
    return values.mid(3 * row, 3);
}

} // namespace

TEST(Statistics, ShowsMinimumMedianAndMaximumOfEveryQuantity)
{
    SStatisticsWidget widget;
    widget.setEriResults({});
    EXPECT_EQ(statistics(widget), repeated(24, "-"));

    widget.setEriResults({result(100, 50)});
    QStringList values = statistics(widget);
    // Current is in mA and voltage in V: 100 mA at 50 V give 100 * 50 / 1000 = 5 of power and 50 *
    // 1000 / 100 = 500 of resistance. With a single result, minimum, median and maximum coincide.
    EXPECT_EQ(row(values, 0), repeated(3, "100.000"));
    EXPECT_EQ(row(values, 1), repeated(3, "50"));
    EXPECT_EQ(row(values, 2), repeated(3, "5"));
    EXPECT_EQ(row(values, 3), repeated(3, "500"));
    EXPECT_EQ(row(values, 4), repeated(3, "-")) << "a result without channels";

    // Adds to the result already set, so the current row covers 100 and 200 with the mean 150 as
    // median. Without sign the channels sort to 1, 2, 3, 12.5 with median 2.5; with sign to -12.5,
    // -2, 1, 3 with median (-2 + 1) / 2 = -0.5.
    widget.addEriResult(result(200, 50, {-12.5F, 1, 3, -2}));
    values = statistics(widget);
    EXPECT_EQ(row(values, 0), (QStringList{"100.000", "150.000", "200.000"}));
    EXPECT_EQ(row(values, 4), (QStringList{"1.000", "2.500", "12.500"})) << "absolute input voltages";
    EXPECT_EQ(row(values, 7), (QStringList{"-12.500", "-0.500", "3.000"})) << "coefficients keep their sign";
}

TEST(Statistics, LeavesOutWhatWasNotMeasuredOrCannotBeWorkedOut)
{
    SStatisticsWidget widget;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // FLT_MAX marks a value that was not measured, and NaN is left out as well. Currents 0 and 0
    // remain, and the powers 0 * 50 and 0 * 0 are valid zeros, while 50 / 0 is infinite and 0 / 0
    // is NaN. Of the four channel values only 5 counts.
    widget.setEriResults({result(0, 50, {nan, FLT_MAX}), result(FLT_MAX, FLT_MAX), result(0, 0, {5, nan})});
    const QStringList values = statistics(widget);
    EXPECT_EQ(row(values, 0), repeated(3, "0.000"));
    EXPECT_EQ(row(values, 2), repeated(3, "0")) << "no current drives no power";
    EXPECT_EQ(row(values, 3), repeated(3, "-")) << "50 V over no current, and 0 / 0, give no resistance";
    EXPECT_EQ(row(values, 4), repeated(3, "5.000"));
    EXPECT_EQ(row(values, 5), repeated(3, "5.000"));
}

TEST(RunningStatistics, AgreesWithSortingForAnyOrder)
{
    // The order mixes rises, falls, a repeated 7 and negative numbers, so new values land on both
    // sides of the current median.
    const QVector<float> values = {5, -1, 7, 7, 3, 0, 12, -4, 2.5F};
    RunningStatistics statistics;
    for (int i = 0; i < values.size(); ++i) {
        statistics.add(values[i]);
        QVector<float> sorted = values.mid(0, i + 1);
        std::sort(sorted.begin(), sorted.end());
        // For an even count the median is the mean of the two middle values: after 5 and -1 it is
        // (5 - 1) / 2 = 2. After all nine values it is the fifth in order, 3. Comparing after each
        // addition also covers the change between odd and even counts.
        const int middle = sorted.size() / 2;
        const float median =
            sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle] + sorted[middle - 1]) * 0.5F;
        EXPECT_EQ(statistics.median(), median) << "after " << i + 1;
        EXPECT_EQ(statistics.minimum(), sorted.first());
        EXPECT_EQ(statistics.maximum(), sorted.last());
    }
}

TEST(FailureDialog, SaysStopUnlessAnotherChoiceWasMade)
{
    const std::pair<const char*, int> buttons[] = {
        {"m_skipPushButton", 0}, {"m_retryPushButton", 1}, {"m_stopPushButton", 2}};
    for (const auto& [button, choice] : buttons) {
        Operator user;
        // exec blocks until the dialog closes, so the click has to be arranged beforehand.
        user.expectClick<SFailureDialog>(button);
        SFailureDialog dialog;
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.choice(), choice);
    }
    Operator user;
    user.expect<SFailureDialog>([](SFailureDialog& dialog) { dialog.reject(); });
    SFailureDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // Closing the dialog without a button still leaves a usable choice: 2, the same as the stop
    // button. Callers that read only the choice therefore stop.
    EXPECT_EQ(dialog.choice(), 2);
}

TEST(InstrumentStatus, MapsSupplyVoltagesToLevels)
{
    // A limit belongs to the level below it: 12.6 gives 4 and only more gives 5. The limits have
    // to be compared as floats, since 12.6F is slightly greater than the double 12.6 and would
    // otherwise reach level 5.
    const std::pair<float, int> cases[] = {{12.61F, 5}, {12.6F, 4},  {12.3F, 4}, {11.9F, 3},
                                           {11.5F, 2},  {11.05F, 1}, {11.0F, 0}, {0, 0}};
    for (const auto& [volts, level] : cases)
        EXPECT_EQ(SInstrumentStatusWidget::batteryLevel(volts), level) << volts;
}

TEST(InstrumentStatus, ShowsTheSuppliesOfTheInstrumentAndSwitchesCharging)
{
    SimulatedLink link("Bovra");
    ASSERT_TRUE(link.isConnected());
    SInstrumentStatusWidget widget;
    widget.show();
    EXPECT_EQ(child<QLabel>(widget, "m_instrumentLabel").text(), "Bovra");
    const QList<QProgressBar*> bars = widget.findChildren<QProgressBar*>();
    ASSERT_EQ(bars.size(), 2) << "one hub";
    // The bars show text only once supply values have arrived, so this wait precedes any reading
    // of the button.
    ASSERT_TRUE(waitUntil([&] { return bars[0]->isTextVisible(); }));
    const QList<QPushButton*> buttons = widget.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    const QString before = buttons[0]->text();
    EXPECT_TRUE(before == "ON" || before == "OFF") << qPrintable(before);
    // Clears the count of earlier messages, so that the single command counted below is the one
    // sent by the click.
    link.forgetReceived();
    buttons[0]->click();
    EXPECT_FALSE(buttons[0]->isEnabled()) << "until the instrument has answered";
    ASSERT_TRUE(waitUntil([&] { return buttons[0]->isEnabled(); }));
    EXPECT_EQ(link.receivedCount(MessageType::Command), 1);

    link.simulator().dropLinks();
    ASSERT_TRUE(waitUntil([&] { return !bars[0]->isTextVisible(); }, 15000))
        << "a lost link empties the column";
    EXPECT_TRUE(buttons[0]->text().isEmpty());
}

TEST(InstrumentStatus, EmptiesTheColumnOfAHubThatDoesNotAnswer)
{
    SimulatedLink link("Elvor"); // only the main unit answers
    ASSERT_TRUE(link.isConnected());
    // The widget creates its columns for the hub count at construction and keeps them when the
    // count changes. The shared count goes back to 1 before any assertion can leave the test
    // early, so later tests find one hub again.
    Hubs::instance()->setCount(2);
    SInstrumentStatusWidget widget;
    Hubs::instance()->setCount(1);
    widget.show();
    const QList<QProgressBar*> bars = widget.findChildren<QProgressBar*>();
    ASSERT_EQ(bars.size(), 4) << "two columns";
    const QList<QPushButton*> buttons = widget.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return !buttons[0]->text().isEmpty(); }));
    // Each hub contributes two bars, external supply first and internal second, so bars 2 and 3
    // belong to the second hub.
    const auto* hub1External = bars[0];
    const auto* hub1Internal = bars[1];
    EXPECT_TRUE(hub1External->isTextVisible());
    if (buttons[0]->text() == "ON") {
        EXPECT_FALSE(hub1Internal->isTextVisible()) << "not shown while the battery charges";
    }
    EXPECT_FALSE(bars[2]->isTextVisible());
    EXPECT_FALSE(bars[3]->isTextVisible());
    EXPECT_TRUE(buttons[1]->text().isEmpty());
    // A hub without an answer must not leave its button locked as if a command were pending.
    EXPECT_TRUE(buttons[1]->isEnabled());
}

TEST(MiscWidget, ListsTheErrorsAndOpensTheChosenOne)
{
    SMiscWidget widget;
    widget.show();
    EXPECT_EQ(child<QLabel>(widget, "m_instrumentLabel").text(), "?");
    widget.setInstrumentName({});
    EXPECT_EQ(child<QLabel>(widget, "m_instrumentLabel").text(), "?");
    widget.setScheduleFileName("Example.erisch");
    EXPECT_EQ(child<QLabel>(widget, "m_scheduleLabel").text(), "Example.erisch");
    EXPECT_FALSE(child(widget, "m_viewPushButton").isEnabled());

    widget.setErrorRecords({{"First", {}}, {"Second", {}}, {"Third", {"a", "b"}}});
    auto& records = child<QComboBox>(widget, "m_errorRecordComboBox");
    EXPECT_EQ(records.count(), 3);
    // Records are numbered from 1 and the last one is selected, so the view button opens "Third".
    EXPECT_EQ(records.currentText(), "3");
    Operator user;
    user.expect<SErrorDialog>([](SErrorDialog& dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "m_label").text(), "Third");
        dialog.accept();
    });
    click(widget, "m_viewPushButton");
    widget.setErrorRecords({});
    EXPECT_EQ(records.count(), 0);
    EXPECT_FALSE(child(widget, "m_viewPushButton").isEnabled());
}

TEST(GpsDataWidget, ShowsAndCopiesAFix)
{
    SGpsDataWidget widget;
    widget.show();
    EXPECT_EQ(child<QLabel>(widget, "m_latitudeTextLabel").text(),
              QString("Latitude [%1]:").arg(QChar(0x00B0)));
    // The time carries no zone, so Qt takes it as local time, and it has to appear in the copied
    // text unchanged.
    QGeoPositionInfo fix(QGeoCoordinate(55.75, 37.6, 150), QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)));
    widget.setGeoPosition(fix);
    click(widget, "m_copyPushButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "55.750000\n37.600000\n150.0\n04.05.2026 10.20.30\n");
    widget.setGeoPosition(QGeoPositionInfo());
    click(widget, "m_copyPushButton");
    // An invalid position still copies four line ends, one per field, so each field keeps its
    // line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\n\n\n\n");
}

TEST(GpsDataWidget, AFixWithoutHeightShowsNoAltitude)
{
    SGpsDataWidget widget;
    widget.show();
    // A coordinate built from two numbers has NaN as its altitude, which must show as empty text
    // rather than as a number. The copied text keeps an empty third line, so the date stays on the
    // fourth.
    widget.setGeoPosition(
        QGeoPositionInfo(QGeoCoordinate(55.75, 37.6), QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30))));
    EXPECT_EQ(child<QLabel>(widget, "m_altitudeLabel").text(), "");
    click(widget, "m_copyPushButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "55.750000\n37.600000\n\n04.05.2026 10.20.30\n");
}
