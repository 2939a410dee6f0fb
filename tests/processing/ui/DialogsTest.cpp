/*
 * Drives the processing dialogs, the table model of the lines and the garland window as a user
 * would, and checks what they show, return and store. Expected message boxes are announced to an
 * operator object before the action that opens them, and the operator is asked at the end whether
 * all of them came. Dialog tests then read the result, the settings or the shared options, to tell
 * a refused or cancelled dialog from an accepted one. The model tests fill a sample project with
 * odd values such as infinity, NaN and FLT_MAX and compare whole columns as text, in the order of
 * the rows.
 */
#include "Projects.h"
#include "core/ColorSchemes.h"
#include "core/SettingsStore.h"
#include "processing/data/POptions.h"
#include "processing/ui/PGarlandWidget.h"
#include "processing/ui/dialogs/PArrangementDialog.h"
#include "processing/ui/dialogs/PFilterDialog.h"
#include "processing/ui/dialogs/PHeadersDialog.h"
#include "processing/ui/dialogs/PMoveArrangementDialog.h"
#include "processing/ui/dialogs/POptionsDialog.h"
#include "processing/ui/dialogs/PSignalsDialog.h"
#include "processing/ui/dialogs/PSortDialog.h"
#include "processing/ui/dialogs/PTurnArrangementDialog.h"
#include "processing/ui/info/PInfoDialog.h"
#include "processing/ui/views/PLinesTableModel.h"
#include "support/Fit.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

namespace {

// Takes the red in the field's style sheet as the sign that the dialog refused its text.
bool isMarkedInvalid(const QLineEdit& edit)
{
    return edit.styleSheet().contains("rgb(255, 0, 0)");
}

// Reads the cells as displayed, from the top row down, so the result shows both the formatting and
// the current sort order.
QStringList column(const PLinesTableModel& model, int id)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, id).data().toString());
    return texts;
}

/// Four full hubs, more rows than the arrangement editor can show at once.
PArrangement::Positions fourHubs()
{
    // Gives 4 x 66 = 264 electrodes, with the electrode number as x and the hub number as y.
    PArrangement::Positions positions;
    for (quint8 hub = 0; hub < 4; ++hub) {
        for (quint8 electrode = 0; electrode <= 65; ++electrode)
            positions[hub][electrode] = QVector3D(float(electrode), float(hub), 0);
    }
    return positions;
}

PArrangement measuredArrangement()
{
    PArrangement arrangement;
    arrangement.setInstrumentName("Dunel");
    arrangement.setHubsElectrodesPositions(fourHubs());
    arrangement.setEriSettings(measuredSettings());
    return arrangement;
}

PSignal pulsesAndPauses()
{
    PSignal signal;
    signal.setSampleRate(50);
    // Each time stamp belongs to the sample list at the same place: the pulse from 1000 holds 1
    // and 2, the one from 1300 holds -1 and -2, the last being disabled. The pauses at 1100 and
    // 1400 fall after their pulses.
    signal.setPulseSamplesBeginningsTimeStamps({1000, 1300});
    signal.setPulseSamplesEnabled({{{1, true}, {2, true}}, {{-1, true}, {-2, false}}});
    signal.setPauseSamplesBeginningsTimeStamps({1100, 1400});
    signal.setPauseSamplesEnabled({{{0.5F, true}}, {{-0.5F, true}}});
    return signal;
}

} // namespace

TEST(ProcessingDialogs, AreWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    // Holds functions that build the dialogs rather than the dialogs themselves, so the check
    // decides when each one is made.
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [] { return std::make_unique<PArrangementDialog>(fourHubs()); },
        [] { return std::make_unique<PMoveArrangementDialog>(); },
        [] { return std::make_unique<PTurnArrangementDialog>(); },
        [] { return std::make_unique<PInfoDialog>(measuredArrangement()); },
        [] {
            return std::make_unique<PSignalsDialog>(pulsesAndPauses(), pulsesAndPauses(), pulsesAndPauses());
        },
        [] { return std::make_unique<POptionsDialog>(); },
        [] { return std::make_unique<PSortDialog>(); },
        [] { return std::make_unique<PHeadersDialog>(); },
        [] { return std::make_unique<PFilterDialog>(); },
    };
    for (const auto& make : dialogs)
        EXPECT_THAT(outOfReachInEachLanguage(make), testing::IsEmpty());
}

TEST(PFilterDialog, TakesOnlyNumbersAndNeverANotANumberBound)
{
    Operator user;
    PFilterDialog dialog;
    dialog.show();
    screenshot(dialog);
    // Several rows use the same object names, so the first match is the field of the first row.
    auto& minimum = *dialog.findChildren<QLineEdit*>("m_minimumLineEdit").first();
    auto& maximum = *dialog.findChildren<QLineEdit*>("m_maximumLineEdit").first();
    struct Case
    {
        QString minimum, maximum;
        bool valid;
    };
    // An infinite bound is valid because it still orders numbers, NaN does not; a decimal comma is
    // refused, and a reversed range is accepted.
    const Case cases[] = {{"", "1", false},    {"nan", "1", false},   {"1", "NaN", false},
                          {"1,5", "2", false}, {"-inf", "inf", true}, {"10", "1", true}};
    for (const Case& test : cases) {
        minimum.setText(test.minimum);
        maximum.setText(test.maximum);
        // The message has to be announced before accept(), which is the call that opens it.
        if (!test.valid)
            user.expectMessage("Values are not valid");
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, test.valid) << test.minimum.toStdString();
        // In the case of "1" and "NaN" the fault lies in the maximum, so the minimum must stay
        // unmarked. The valid cases at the end also show that an earlier mark is taken away again.
        EXPECT_EQ(isMarkedInvalid(minimum), test.minimum != "1" && !test.valid) << test.minimum.toStdString();
        // Resets the result, so that an accepted case cannot make the next one look accepted.
        dialog.setResult(QDialog::Rejected);
    }
    // The last OK read a reversed range in its normal order.
    ASSERT_EQ(dialog.filters().size(), 1);
    // The last case entered 10 as minimum and 1 as maximum.
    EXPECT_EQ(dialog.filters()[0].minimum(), 1);
    EXPECT_EQ(dialog.filters()[0].maximum(), 10);
    EXPECT_EQ(dialog.filters()[0].header(), 5);

    // An unchecked row is never read; with none checked there is nothing to do.
    dialog.findChildren<QCheckBox*>("m_filterCheckBox").first()->click();
    // This text would be refused as a number if the row were read, so the message about selecting
    // a filter proves that it was not.
    minimum.setText("x");
    user.expectMessage("Select at least one filter");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(user.isDone());
}

TEST(PFilterDialog, OpensOnAndAndKeep)
{
    PFilterDialog dialog;
    EXPECT_TRUE(dialog.andLogic());
    EXPECT_FALSE(dialog.remove());
    for (const char* name : {"m_andRadioButton", "m_keepRadioButton"})
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isChecked()) << name;
    // The two choices are apart: changing the action leaves the logic.
    dialog.findChild<QRadioButton*>("m_removeRadioButton")->click();
    // Holds because the two pairs of radio buttons do not exclude each other, although all of them
    // are in one dialog.
    EXPECT_TRUE(dialog.andLogic());
    EXPECT_TRUE(dialog.remove());
    dialog.findChild<QRadioButton*>("m_orRadioButton")->click();
    EXPECT_FALSE(dialog.andLogic());
    EXPECT_TRUE(dialog.remove());
}

TEST(PSortAndHeadersDialogs, RememberTheLastChoice)
{
    Operator user;
    {
        PSortDialog dialog;
        dialog.show();
        screenshot(dialog);
        EXPECT_EQ(dialog.header(), 0);
        EXPECT_EQ(dialog.sortOrder(), Qt::AscendingOrder);
        // The index in the box is not the header id: index 1 gives header 4.
        child<QComboBox>(dialog, "m_headersComboBox").setCurrentIndex(1);
        child<QRadioButton>(dialog, "m_descendingRadioButton").setChecked(true);
        EXPECT_EQ(dialog.header(), 4) << "index 1 is the time stamp";
        dialog.accept();
    }
    // The settings keep the index in the box, 1, and not the header id 4 that header() returned.
    EXPECT_EQ(SettingsStore("PSortDialog").value("header").toInt(), 1);
    // 1 is the value of Qt::DescendingOrder.
    EXPECT_EQ(SettingsStore("PSortDialog").value("sortOrder").toInt(), 1);
    // A newly built dialog has to take the order from the settings, since the first one is gone by
    // now.
    EXPECT_EQ(PSortDialog().sortOrder(), Qt::DescendingOrder);

    PHeadersDialog dialog;
    dialog.show();
    screenshot(dialog);
    // The place of a box in this list is also its key in the settings, which the checks on "36"
    // and "0" rely on.
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 39);
    for (QCheckBox* box : boxes)
        box->setChecked(false);
    user.expectMessage("Select at least one header");
    dialog.accept();
    // The refused OK must leave no keys at all, not even a row of false values.
    EXPECT_TRUE(SettingsStore("PHeadersDialog").allKeys().isEmpty());
    boxes.at(36)->setChecked(true);
    dialog.accept();
    EXPECT_TRUE(SettingsStore("PHeadersDialog").value("36").toBool());
    // Also holds if the key is absent, because an invalid QVariant converts to false.
    EXPECT_FALSE(SettingsStore("PHeadersDialog").value("0").toBool());
    EXPECT_TRUE(user.isDone());
}

TEST(POptionsDialog, WritesTheOptionsOnlyOnOk)
{
    {
        POptionsDialog dialog;
        // The box for the IP windows is locked at first, so further down the curve has to be
        // checked before a window count is chosen.
        EXPECT_FALSE(child<QComboBox>(dialog, "m_ipWindowsComboBox").isEnabled());
        EXPECT_EQ(child<QComboBox>(dialog, "m_ipWindowsComboBox").currentText(), "20");
        choose(dialog, "m_colorsComboBox", "X2IPI");
        dialog.reject();
    }
    // Cancelling leaves the shared options on scheme 0, although another scheme was chosen in the
    // dialog.
    EXPECT_EQ(POptions::instance()->colors(), 0);

    POptionsDialog dialog;
    dialog.show();
    choose(dialog, "m_colorsComboBox", "X2IPI");
    settle();
    screenshot(dialog);
    int swatches = 0;
    // Counts the labels that carry a picture; there must be one for each colour of the chosen
    // scheme, which is the one at index 2.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        swatches += !label->pixmap(Qt::ReturnByValue).isNull() ? 1 : 0;
    EXPECT_EQ(swatches, colorSchemes().at(2).second.size());
    click(dialog, "m_ipCurveCheckBox");
    choose(dialog, "m_ipWindowsComboBox", "3");
    click(dialog, "m_yPositionsRadioButton");
    click(dialog, "m_chargeabilityCheckBox");
    click(dialog, "m_okPushButton");
    const POptions* options = POptions::instance();
    EXPECT_EQ(options->colors(), 2);
    EXPECT_TRUE(options->ipCurve());
    EXPECT_EQ(options->ipWindows(), 3);
    EXPECT_TRUE(options->yPositions());
    // One click turned it off, so this option starts switched on.
    EXPECT_FALSE(options->chargeability());
    POptions::release();
}

TEST(PLinesTableModel, ShowsAndSortsValuesAsTheyAre)
{
    PData data = sampleProject();
    PData::Lines lines = data.lxLines();
    lines[lineKey(0, 0)].setOutputResistance(INFINITY);
    lines[lineKey(0, 1)].setOutputResistance(NAN);
    lines[lineKey(0, 2)].setOutputVoltage(-2.5F);
    lines[lineKey(1, 0)].setOutputVoltage(2.5F);
    lines[lineKey(1, 1)].setMarked(true);
    lines[lineKey(1, 2)].setActive(false);
    lines[lineKey(0, 2)].setResistivity(-3.0004F);
    data.setLxLines(lines);

    PLinesTableModel model;
    // The second argument limits the table to marked lines; false shows every line of the active
    // groups.
    model.setLines(data.lxLines(), false);
    ASSERT_EQ(model.rowCount(), 5) << "a switched-off group is not shown";
    EXPECT_EQ(column(model, 33), (QStringList{"inf", "", "500", "500", "500"}));
    // Halves round upwards in this column: -2.5 becomes -2 and 2.5 becomes 3.
    EXPECT_EQ(column(model, 31), (QStringList{"50", "50", "-2", "3", "50"}));
    EXPECT_EQ(column(model, 36), (QStringList{"-1", "2", "-3", "-1", "2"}));
    EXPECT_EQ(column(model, 1), (QStringList{" ", " ", " ", " ", QString(QChar(0x2714))}));

    // Days come before months: 27.02 after 28.01.
    model.sortBy(4, Qt::DescendingOrder);
    // Sorted as text, a date of 28.01 would come first here, since 28 is above 27.
    EXPECT_EQ(column(model, 4).first(), "27.02.2026 10.00.01");
    model.sortBy(33, Qt::AscendingOrder);
    EXPECT_EQ(column(model, 33), (QStringList{"500", "500", "500", "inf", ""}));
    model.sortBy(33, Qt::DescendingOrder);
    // NaN stays last in both directions, so descending order is not just the ascending one
    // reversed.
    EXPECT_EQ(column(model, 33), (QStringList{"inf", "500", "500", "500", ""}));

    // New data keeps the order and shows the values of the moment.
    data.absolute({lineKey(0, 0)});
    model.setLines(data.lxLines(), true);
    // Only line (1, 1) was marked above, so it is the single row left.
    EXPECT_EQ(column(model, 0), QStringList{QString::number(lineKey(1, 1))});
    model.setLines(data.lxLines(), false);
    // Line (0, 0) is still on top, because its infinite value in column 33 leads the descending
    // order set before; its resistivity went from -1 to 1.
    EXPECT_EQ(column(model, 36).first(), "1");
}

TEST(PLinesTableModel, ShowsAValueThatWasNotMeasuredAsAnEmptyCellAndSortsTheValueItHolds)
{
    // Lines 0 and 2 of group a were measured without pause samples, line 1 of group b has no position of M;
    // the others were measured in full.
    PData data = sampleProject();
    PData::Lines lines = data.lxLines();
    // FLT_MAX is the mark for a value that was not measured, which the table must tell apart from
    // NaN and from a real infinity.
    lines[lineKey(0, 0)].setChargeability(FLT_MAX);
    lines[lineKey(0, 2)].setChargeability(NAN);
    lines[lineKey(1, 0)].setChargeability(2.5F);
    lines[lineKey(1, 2)].setChargeability(INFINITY);
    lines[lineKey(1, 1)].setMElectrodePosition({FLT_MAX, FLT_MAX, FLT_MAX});
    lines[lineKey(1, 1)].setGeometricFactor(FLT_MAX);
    lines[lineKey(1, 1)].setOutputVoltage(FLT_MAX);
    data.setLxLines(lines);

    PLinesTableModel model;
    model.setLines(data.lxLines(), false);
    struct Case
    {
        int id;
        QStringList texts; // in lx order
    };
    const Case cases[] = {
        {37, {"", "4", "", "2.5", "4", "inf"}}, // CH
        {18, {"1", "2", "3", "1", "", "3"}},    // MX
        {26, {"18.85", "18.85", "18.85", "18.85", "", "18.85"}},
        {31, {"50", "50", "50", "50", "", "50"}}, // OV, an integer column
        {36, {"-1", "2", "-3", "-1", "2", "-3"}}, // measured values show as numbers
    };
    // Column 37 shows all kinds at once: FLT_MAX and NaN become empty cells, infinity is written
    // as "inf", and the rest as numbers.
    for (const Case& test : cases)
        EXPECT_EQ(column(model, test.id), test.texts) << "column " << test.id;

    // The value behind an empty cell stays: the no-value mark sorts as the largest number, NaN last.
    const auto lxOrder = [&] {
        // Identifies the rows by line, since two empty cells look alike and would not show which
        // of them comes first.
        QList<quint32> lxs;
        for (int row = 0; row < model.rowCount(); ++row)
            lxs << model.lineIdentifier(row);
        return lxs;
    };
    // Gives 2.5, 4, 4, FLT_MAX, infinity and NaN. The two lines with 4 keep their lx order here
    // and in the descending sort too, so equal values are not reversed.
    model.sortBy(37, Qt::AscendingOrder);
    EXPECT_EQ(lxOrder(), (QList<quint32>{lineKey(1, 0), lineKey(0, 1), lineKey(1, 1), lineKey(0, 0),
                                         lineKey(1, 2), lineKey(0, 2)}));
    EXPECT_EQ(column(model, 37), (QStringList{"2.5", "4", "4", "", "inf", ""}));
    model.sortBy(37, Qt::DescendingOrder);
    EXPECT_EQ(lxOrder(), (QList<quint32>{lineKey(1, 2), lineKey(0, 0), lineKey(0, 1), lineKey(1, 1),
                                         lineKey(1, 0), lineKey(0, 2)}));
}

TEST(PGarlandWidget, DrawsTheElectrodesOfEveryChannelOfTheMeasurement)
{
    PData::Lines lines;
    // A and B stay at 0 and 11, the two ends of the drawn row; M, N, the channel and the sx value
    // vary.
    auto add = [&](quint32 lx, quint8 channel, float m, float n, quint32 sx) {
        PLine line;
        line.setReceiverChannel(channel);
        line.setSxOutputCurrent(sx);
        line.setAElectrodePosition({0, 0, 0});
        line.setBElectrodePosition({11, 0, 0});
        line.setMElectrodePosition({m, 0, 0});
        line.setNElectrodePosition({n, 0, 0});
        lines.insert(lx, line);
    };
    add(1, 1, 2, 3, 7);
    add(2, 2, 4, 5, 7);
    add(3, 11, -1, 12, 7);
    add(4, 1, 6, 7, 8);
    EXPECT_EQ(PGarlandWidget::garland(lines, 1, 3, 4, 1), "|--||--||--| RC\n"
                                                          "A.MN.......B  1 *\n"
                                                          "A...MN.....B  2  \n"
                                                          "A..........B 11  \n");
    // With a single column only A at 0 fits; B, M and N fall beyond it.
    EXPECT_EQ(PGarlandWidget::garland(lines, 4, 1, 1, 1), "| RC\nA  1 *\n");

    PGarlandWidget* window = PGarlandWidget::instance();
    EXPECT_EQ(window, PGarlandWidget::instance());
    // Without this attribute an open garland window does not keep the application running once the
    // other windows are closed.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    window->appendGarland(lines, 99);
    EXPECT_TRUE(child<QTextEdit>(*window).toPlainText().isEmpty());
    PGarlandWidget::release();
}
