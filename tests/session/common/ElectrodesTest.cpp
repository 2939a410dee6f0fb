/*
 * Drives the electrode tables and the dialog that enables electrodes, and compares what they show,
 * save and return with exact texts. The tables are built from plain maps of hub, electrode and
 * value, while the dialog tests first link a simulated instrument, whose electrodes they offer.
 * Answers to message, save and configure dialogs are lined up with an Operator before the click
 * that opens them. The hub count and the last test's resistances are shared by the whole process,
 * so ActiveHubs has to live as long as the dialog under test.
 */
#include "core/Hubs.h"
#include "core/SettingsStore.h"
#include "link/protocol/STaskManager.h"
#include "session/common/electrodes/SConfigureDialog.h"
#include "session/common/electrodes/SElectrodesPositionsWidget.h"
#include "session/common/electrodes/SElectrodesTestInfoWidget.h"
#include "session/common/electrodes/SEnabledElectrodesDialog.h"
#include "session/data/LastElectrodeTest.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "support/SimulatedLink.h"
#include "widgets/DataTableWidget.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList cells(const QWidget& widget)
{
    return child<DataTableWidget>(widget).values();
}

QStringList captions(const QWidget& widget)
{
    return child<DataTableWidget>(widget).captions();
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Finds a check box by its text, since the boxes of all hubs lie in one flat list. The text before
// the tab is the number padded to two characters, " 7" for electrode 7, so a resistance after the
// tab does not matter. The same number turns up once per hub: for hub 1 the first match is passed
// over and the second returned. This relies on the boxes being found in hub order.
QCheckBox& box(const QWidget& dialog, quint8 hub, quint8 electrode)
{
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    const QString number = QString("%1").arg(electrode, 2, 10, QChar(' '));
    int seen = 0;
    for (QCheckBox* box : boxes) {
        if (box->text().section('\t', 0, 0) == number && seen++ == hub)
            return *box;
    }
    qFatal("no box for electrode %d of hub %d", electrode, hub);
}

/// Hubs at 0 again when the test is over.
struct ActiveHubs
{
    explicit ActiveHubs(quint8 count) { Hubs::instance()->setCount(count); }
    ~ActiveHubs()
    {
        Hubs::instance()->setCount(1);
        // The resistances outlive the dialog; left here, they would turn up beside the electrodes
        // of the next test.
        lastElectrodeTestResistances().clear();
    }
};

} // namespace

TEST(ElectrodesTables, ShowAndSaveThePositions)
{
    SElectrodesPositionsWidget widget({{0, {{5, QVector3D(1.5F, 0, -2)}, {12, QVector3D(2, 0, 0)}}}});
    widget.show();
    EXPECT_EQ(captions(widget), (QStringList{"Hub", "Electrode", "X [m]", "Y [m]", "Z [m]"}));
    // The cells run row by row, five to a row, so these are the whole first row. Hub 0 of the map
    // is shown as 1.
    EXPECT_EQ(cells(widget).mid(0, 5), (QStringList{"1", " 5", "      1.50", "      0.00", "     -2.00"}));
    Operator user;
    user.expectSave("Positions");
    user.expectMessage("File saved");
    click(widget, "m_savePushButton");
    // The file has three decimals and single spaces, where the cells have two decimals and
    // padding.
    EXPECT_EQ(fileBytes("texts/Positions.txt"),
              "Hub Electrode X [m] Y [m] Z [m]\n1 5 1.500 0.000 -2.000\n1 12 2.000 0.000 0.000\n");
}

// The longest bar has 20 bullets and stands for the largest resistance; the others are in
// proportion and rounded. With 150000 as the largest, 100000 gives 13.3 and so 13 bullets, 5000
// gives 0.67 and so 1, and 2500 gives 0.33 and so none. Each row has three cells, hence the
// indices 2, 5, 8 and 11.
TEST(ElectrodesTables, ShowTheTestWithItsRangeAndBars)
{
    SElectrodesTestInfoWidget widget({{0, {{1, 2500}, {2, 5000}, {3, 100000}, {4, 150000}}}});
    EXPECT_EQ(captions(widget).last(), QString("Resistance [kOhm] - [2.500 ... %1]").arg(QChar(0x221E)));
    const QString infinity = QString(QChar(0x221E)) + "     ";
    const QStringList values = cells(widget);
    EXPECT_EQ(values[2], " 2.500 ") << "a bar shorter than half a bullet";
    EXPECT_EQ(values[5], " 5.000 " + QString(1, QChar(0x2022)));
    EXPECT_EQ(values[8], infinity + ' ' + QString(13, QChar(0x2022))) << "100 kOhm is infinite in a cell";
    EXPECT_EQ(values[11], infinity + ' ' + QString(20, QChar(0x2022)));

    // Now 5000 is the largest, so 2500 gets half of the 20 bullets.
    SElectrodesTestInfoWidget twoCables({{0, {{1, 2500}, {2, 5000}}}});
    EXPECT_EQ(captions(twoCables).last(), "Resistance [kOhm] - [2.500 ... 5.000]");
    EXPECT_EQ(cells(twoCables)[2], " 2.500 " + QString(10, QChar(0x2022)));
    EXPECT_EQ(cells(twoCables)[5], " 5.000 " + QString(20, QChar(0x2022)));

    SElectrodesTestInfoWidget exact({{0, {{1, 2500}, {2, 100000}}}});
    EXPECT_EQ(captions(exact).last(), "Resistance [kOhm] - [2.500 ... 100.000]") << "but not as a range end";
    SElectrodesTestInfoWidget none({});
    EXPECT_EQ(captions(none).last(), "Resistance [kOhm]");

    QString text;
    QTextStream stream(&text);
    // The file gives the plain number even where a cell would show infinity: 1000000 ohms become
    // 1000.000.
    SElectrodesTestInfoWidget::write(stream, {{1, {{7, 1000000}}}});
    stream.flush();
    EXPECT_EQ(text, "Hub Electrode Resistance [kOhm]\n2 7 1000.000\n");
}

TEST(ElectrodesTables, SayWhyAFileWasNotSavedAndKeepTheOldOne)
{
    ASSERT_TRUE(QDir().mkpath("texts"));
    SElectrodesTestInfoWidget resistances({{0, {{1, 2500}, {2, 5000}}}});
    SElectrodesPositionsWidget positions({{0, {{1, QVector3D(0, 0, 0)}, {2, QVector3D(1, 0, 0)}}}});
    for (QWidget* widget : std::initializer_list<QWidget*>{&resistances, &positions}) {
        SCOPED_TRACE(widget->metaObject()->className());
        // The old file has to exist, or the question about overwriting would not come.
        QFile old("texts/Test.txt");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        widget->show();
        Operator user;
        user.expectSave("Test");
        user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        user.expect<MsgBox>([](MsgBox& box) {
            EXPECT_NE(box.text(), "File saved");
            box.accept();
        });
        // Set only after the old file is written. Ten bytes are fewer than either table's heading
        // line, so the save must fail part-way.
        const FileSizeLimit full(10);
        click(*widget, "m_savePushButton");
        EXPECT_EQ(fileBytes("texts/Test.txt"), "old");
    }
}

TEST(EnabledElectrodes, ShowsTheLastTestAndReturnsTheUncheckedElectrodes)
{
    SimulatedLink link("Anvik");
    ASSERT_TRUE(link.isConnected());
    const ActiveHubs hubs(2);
    lastElectrodeTestResistances() = {{0, {{7, 1234}}}};
    SEnabledElectrodesDialog dialog(connectedInstrument()->electrodes().values());
    // 1234 ohms read as 1.234 kOhm on hub 0; hub 1 has no result, so its box shows the bare
    // number.
    EXPECT_EQ(box(dialog, 0, 7).text(), QString(" 7\t     1.234 kOhm"));
    EXPECT_EQ(box(dialog, 1, 7).text(), " 7");
    EXPECT_EQ(dialog.disabledElectrodes().value(1).size(), 34) << "all unchecked at first";
    // The model has 34 electrodes, 1 to 32 and the remote 0 and 33. Of the three asked for on hub
    // 0, 99 is not among them and is ignored, which leaves 34 - 2 = 32 disabled. A hub with
    // everything enabled has no entry at all, not an empty one.
    dialog.setEnabledElectrodes({{0, {1, 2, 99}}, {1, connectedInstrument()->electrodes()}});
    const HubsElectrodeNumbers disabled = dialog.disabledElectrodes();
    EXPECT_FALSE(disabled.contains(1));
    EXPECT_EQ(disabled.value(0).size(), 32);
    EXPECT_FALSE(disabled.value(0).contains(2));
}

TEST(EnabledElectrodes, ConfiguresACableUpToTheResistanceLimit)
{
    SimulatedLink link("Anvik"); // electrodes 1 to 32, remote 0 and 33
    ASSERT_TRUE(link.isConnected());
    const ActiveHubs hubs(2);
    // Values on both sides of the 5 kOhm limit set below: 4000 and exactly 5000 pass, 5001 and
    // 6000 do not.
    lastElectrodeTestResistances() = {{1, {{1, 4000}, {2, 6000}, {0, 5000}, {33, 5001}}}};
    SEnabledElectrodesDialog dialog(connectedInstrument()->electrodes().values());
    dialog.show();
    // Checked beforehand, so that the later check proves that leaving out the second cable clears
    // its boxes.
    box(dialog, 1, 20).setChecked(true);
    Operator user;
    user.expect<SConfigureDialog>([](SConfigureDialog& configure) {
        EXPECT_EQ(child<QCheckBox>(configure, "m_c1CheckBox").text(), "1 - 16");
        EXPECT_EQ(child<QCheckBox>(configure, "m_c2CheckBox").text(), "17 - 32");
        EXPECT_EQ(child<QCheckBox>(configure, "m_xyCheckBox").text(), "0 and 33");
        // The hubs are offered counted from 1, so "2" is hub 1 of the map.
        choose(configure, "m_hubsComboBox", "2");
        child<QCheckBox>(configure, "m_c2CheckBox").setChecked(false);
        child<QCheckBox>(configure, "m_resistanceCheckBox").setChecked(true);
        child<QDoubleSpinBox>(configure, "m_resistanceDoubleSpinBox").setValue(5);
        click(configure, "m_okPushButton");
    });
    click(dialog, "m_configurePushButton");
    EXPECT_TRUE(box(dialog, 1, 1).isChecked());
    EXPECT_FALSE(box(dialog, 1, 2).isChecked()) << "above the limit";
    EXPECT_TRUE(box(dialog, 1, 3).isChecked()) << "an untested electrode passes";
    EXPECT_FALSE(box(dialog, 1, 20).isChecked()) << "the second cable unchecked";
    EXPECT_TRUE(box(dialog, 1, 0).isChecked());
    EXPECT_FALSE(box(dialog, 1, 33).isChecked());
    EXPECT_FALSE(box(dialog, 0, 1).isChecked()) << "another hub is untouched";
    EXPECT_EQ(SettingsStore("SConfigureDialog").value("m_resistanceDoubleSpinBox").toDouble(), 5.0);

    user.expect<SConfigureDialog>([](SConfigureDialog& configure) {
        EXPECT_EQ(child<QDoubleSpinBox>(configure, "m_resistanceDoubleSpinBox").value(), 5.0)
            << "as it was left";
        child<QCheckBox>(configure, "m_resistanceCheckBox").setChecked(false);
        click(configure, "m_okPushButton");
    });
    click(dialog, "m_configurePushButton");
    EXPECT_TRUE(box(dialog, 1, 2).isChecked()) << "without the limit every electrode of the group";
}
