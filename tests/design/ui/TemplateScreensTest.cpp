/*
 * Drives the template design widgets and dialogs through their child widgets, found mostly by
 * object name, and checks what they show, emit and write to disk. The helpers open a screen,
 * choose, click and pick cells; the tests compare the outcome with a value, a signal count or a
 * file. Answers to dialogs and message boxes are queued on an Operator before the click that opens
 * them, in the order in which they will appear. Files are named relative to the current folder,
 * with templates under templates/ and schedules under schedules/, and one test also relies on the
 * widget's stored settings.
 */
#include "../data/Lines.h"
#include "compiler/Array.h"
#include "core/SettingsStore.h"
#include "design/data/TemplateFile.h"
#include "design/ui/DArrayTypeDialog.h"
#include "design/ui/DConfigureDialog.h"
#include "design/ui/DDesignWizardCentralWidget.h"
#include "design/ui/DEstimateDurationDialog.h"
#include "design/ui/DRemoteElectrodesDialog.h"
#include "design/ui/DTableWidget.h"
#include "design/ui/DTemplateBaseCentralWidget.h"
#include "design/ui/DTemplateCentralWidget.h"
#include "design/ui/DTemplateUnitWidget.h"
#include "support/Fit.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace {

/// What the base screen emits on OK.
DTemplateBase baseFromScreen(const std::function<void(DTemplateBaseCentralWidget&)>& choose)
{
    // Each call builds a new screen, so whatever carries over from one call to the next comes from
    // the stored settings and not from the widget.
    DTemplateBaseCentralWidget screen;
    screen.show();
    choose(screen);
    screenshot(screen);
    // The spy records only what is emitted after it is attached, so it has to exist before the
    // click.
    QSignalSpy emitted(&screen, &DTemplateBaseCentralWidget::s_templateBase);
    click(screen, "m_okPushButton");
    // The count is checked first because emitted[0] does not exist when OK emitted nothing. Zero
    // or several signals give a default base, which the caller then compares.
    return emitted.count() == 1 ? emitted[0][0].value<DTemplateBase>() : DTemplateBase();
}

// The texts keep their order in the box, so a comparison checks the order of the choices as well
// as their presence.
QStringList items(const QWidget& parent, const QString& comboBoxName)
{
    const auto& comboBox = child<QComboBox>(parent, comboBoxName);
    QStringList texts;
    for (int index = 0; index < comboBox.count(); ++index)
        texts << comboBox.itemText(index);
    return texts;
}

// Queues the answer to the next array type dialog. It must be called before the click that opens
// the dialog.
void expectArrayType(Operator& user, const QString& arrayName, bool reciprocal = false)
{
    // Captured by copy: the answer runs when the dialog opens, after this function has returned
    // and its reference parameter may be gone.
    user.expect<DArrayTypeDialog>([=](DArrayTypeDialog& dialog) {
        choose(dialog, "m_arrayTypeComboBox", arrayName);
        // Ticked after the type is chosen, because choosing a type can untick the box and disable
        // it.
        if (reciprocal)
            click(dialog, "m_reciprocalCheckBox");
        click(dialog, "m_okPushButton");
    });
}

// Rows are spacings and columns are levels. The table counts both from 0 while SpacingLevel counts
// from 1, so item(6, 19) is the cell {7, 20}.
QTableWidget& grid(const QWidget& editor)
{
    return child<QTableWidget>(editor);
}

/// Presses and releases the mouse over a cell, as an operator picks it.
void clickCell(const QWidget& editor, int spacing, int level)
{
    QTableWidget& table = grid(editor);
    // Scrolling comes first: visualRect() depends on the scroll position, and a cell outside the
    // visible part cannot be hit by the mouse.
    table.scrollTo(table.model()->index(spacing - 1, level - 1));
    const QPoint centre = table.visualRect(table.model()->index(spacing - 1, level - 1)).center();
    // The click goes to the viewport, not to the table, because visualRect() is in viewport
    // coordinates.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
}

// A template screen that is on display as soon as it exists, with shortcuts to its parts. Without
// arguments it holds a line of 48 electrodes, no units and no file name.
struct TemplateScreen : DTemplateCentralWidget
{
    explicit TemplateScreen(const DTemplate& eriTemplate = {line(48), {}}, const QString& fileName = {})
        : DTemplateCentralWidget(fileName, eriTemplate.base, eriTemplate.units, nullptr)
    {
        // Sized and shown in the constructor, so that even a temporary screen can be clicked in
        // the same expression.
        resize(1024, 600);
        show();
    }

    // The index counts from 0 and must be below the number of units; nothing checks it here.
    DTemplateUnitWidget& editor(int index) const { return *templateUnitWidgets().at(index); }
    int tabCount() const { return child<QTabWidget>(*this, "m_unitTabWidget").count(); }

    /// Whether the close button lets the screen go.
    bool closes()
    {
        // A new spy for each call starts at zero, so earlier attempts do not count. A refused
        // close emits nothing and gives false. After a successful one the object still exists and
        // may be used further.
        QSignalSpy closed(this, &CentralWidget::s_centralWidgetClosed);
        close();
        return closed.count() == 1;
    }
};

} // namespace

// The steps depend on each other: the second screen picks no instrument and gets the one chosen on
// the first.
TEST(DTemplateBaseCentralWidget, TurnsTheChoicesIntoABase)
{
    DTemplateBase expected = line(48, 48, 24);
    EXPECT_EQ(baseFromScreen([](DTemplateBaseCentralWidget& screen) {
                  choose(screen, "m_instrumentComboBox", "Bovra");
                  EXPECT_EQ(items(screen, "m_electrodesComboBox"), (QStringList{"24", "48"}));
                  EXPECT_EQ(child<QComboBox>(screen, "m_electrodesComboBox").currentText(), "48");
                  EXPECT_FALSE(child(screen, "m_rollAlongElectrodesComboBox").isEnabled());
                  // Ticking the box is what makes the roll-along choice count; its combo box is
                  // disabled until then.
                  click(screen, "m_rollAlongElectrodesCheckBox");
                  EXPECT_EQ(items(screen, "m_rollAlongElectrodesComboBox"), (QStringList{"24", "12"}));
              }),
              expected);

    expected = line(24, 48, 0, 1);
    EXPECT_EQ(baseFromScreen([](DTemplateBaseCentralWidget& screen) {
                  choose(screen, "m_electrodesComboBox", "24");
                  // Only lengths shorter than the line are on offer: 24 and 12 for 48 electrodes,
                  // but 12 alone for 24.
                  EXPECT_EQ(items(screen, "m_rollAlongElectrodesComboBox"), QStringList{"12"});
                  // Unchecked again, the roll-along choice is ignored.
                  click(screen, "m_rollAlongElectrodesCheckBox");
                  click(screen, "m_rollAlongElectrodesCheckBox");
                  // The box takes metres and the base holds centimetres. The 0.001 asked for is
                  // less than one centimetre, and the base comes back with 1, that is 0.01 m.
                  child<QDoubleSpinBox>(screen, "m_electrodesSpacingDoubleSpinBox").setValue(0.001);
              }),
              expected)
        << "the model is remembered";

    // Two hubs of four: the roll-along of the last 32 starts at hub 2, electrode 33.
    const DTemplateBase elvor = baseFromScreen([](DTemplateBaseCentralWidget& screen) {
        choose(screen, "m_instrumentComboBox", "Elvor");
        EXPECT_EQ(items(screen, "m_electrodesComboBox"),
                  (QStringList{"32", "64", "96", "128", "160", "192", "224", "256"}));
        choose(screen, "m_electrodesComboBox", "128");
        click(screen, "m_rollAlongElectrodesCheckBox");
        choose(screen, "m_rollAlongElectrodesComboBox", "32");
        child<QDoubleSpinBox>(screen, "m_electrodesSpacingDoubleSpinBox").setValue(20);
    });
    // Hubs count from 0 in Electrode, so hub 2 is index 1. The 128 electrodes are 2 x 64 and end
    // at electrode 64 of that hub; the last 32 of them start at 64 - 32 + 1 = 33.
    EXPECT_EQ(elvor.lastElectrode(), Electrode(1, 64));
    EXPECT_EQ(elvor.rollAlongElectrode(), Electrode(1, 33));
    EXPECT_EQ(elvor.remoteElectrode2(), 65);
    // 20 m in the box are 2000 cm in the base.
    EXPECT_EQ(elvor.electrodesSpacing(), 2000);

    // A stored index beyond the end of the list selects the last instrument. The function passed
    // below chooses nothing, so the setting alone decides.
    SettingsStore("DTemplateBaseCentralWidget").setValue("m_instrumentComboBox", 99);
    EXPECT_EQ(baseFromScreen([](DTemplateBaseCentralWidget&) {}).instrumentName(),
              Instrument::names().last());
}

TEST(DTemplateUnitWidget, OnlyCellsThatFitCanBeChecked)
{
    // The editor is given the address of the base, so the base is declared first and is destroyed
    // last.
    const DTemplateBase base = line(48);
    DTemplateUnitWidget editor(&base, unit(Array::Schlumberger));
    editor.resize(800, 500);
    editor.show();
    QSignalSpy modified(&editor, &DTemplateUnitWidget::s_modified);

    // A Schlumberger cell spans 2 x level + spacing intervals. Spacing 7 at level 20 needs 2 x 20
    // + 7 = 47, exactly what 48 electrodes offer; level 21 needs 49 and is marked "x".
    EXPECT_EQ(grid(editor).item(6, 19)->text(), "");
    EXPECT_EQ(grid(editor).item(6, 20)->text(), "x");
    // This click lands on the "x" cell {7, 21} and must change nothing.
    clickCell(editor, 7, 21);
    clickCell(editor, 7, 20);
    clickCell(editor, 1, 1);
    EXPECT_EQ(editor.templateUnit().spacingsLevels(), (QSet<SpacingLevel>{{7, 20}, {1, 1}}));
    clickCell(editor, 1, 1);
    EXPECT_EQ(editor.templateUnit().spacingsLevels(), (QSet<SpacingLevel>{{7, 20}}));
    // Three changes: {7, 20} checked, {1, 1} checked, {1, 1} unchecked. The click on the "x" cell
    // emitted nothing.
    EXPECT_EQ(modified.count(), 3);
    EXPECT_EQ(editor.templateUnit(), editor.templateUnit());
    screenshot(editor);

    // A stroke over checked and unchecked cells inverts each one that fits.
    QTableWidget& table = grid(editor);
    // In SpacingLevel terms the stroke covers {7, 20}, which is checked, {7, 21}, which does not
    // fit, and {7, 19}, which is unchecked.
    for (const auto& [row, column] : {QPair<int, int>{6, 19}, {6, 20}, {6, 18}})
        table.selectionModel()->select(table.model()->index(row, column), QItemSelectionModel::Select);
    // Selecting through the model involves no mouse, so the end of the stroke is signalled by
    // hand. The cast requires the editor's grid to be a DTableWidget.
    emit static_cast<DTableWidget&>(table).s_selection();
    EXPECT_EQ(editor.templateUnit().spacingsLevels(), (QSet<SpacingLevel>{{7, 19}}));
    // Two more than before, one for each cell that was inverted; the "x" cell again adds none.
    EXPECT_EQ(modified.count(), 5);
    // The selection is dropped after the stroke, so the next one starts with no cells left over.
    EXPECT_TRUE(table.selectedItems().isEmpty());
}

TEST(DTemplateUnitWidget, TooltipsGiveTheSizeOfTheGeometricFactor)
{
    const DTemplateBase base = line(48);
    // Expected sizes for the first cell with electrodes a = 5 m apart, rounded to whole metres: 2
    // x pi x a = 31 for Wenner alpha and pole-pole, 6 x pi x a = 94 for dipole-dipole, 4 x pi x a
    // = 63 for both pole-dipole arrays. The sign is left out.
    const QList<QPair<int, QString>> cases = {{Array::WennerAlpha, "31"},
                                              {Array::DipoleDipole, "94"},
                                              {Array::ForwardPoleDipole, "63"},
                                              {Array::ReversePoleDipole, "63"},
                                              {Array::PolePole, "31"}};
    for (const auto& [type, factor] : cases) {
        const DTemplateUnitWidget editor(&base, unit(type));
        EXPECT_EQ(grid(editor).item(0, 0)->toolTip(), factor) << Array::name(type).toStdString();
    }
    const DTemplateUnitWidget schlumberger(&base, unit(Array::Schlumberger));
    // For spacing 2 and level 3, MN is 10 m, AM is 15 m and AN is 25 m: pi x 15 x 25 / 10 = 117.8,
    // shown as 118.
    EXPECT_EQ(schlumberger.cellToolTip({2, 3}), "118");
    // A cell that does not fit has no factor and gives an empty tooltip.
    EXPECT_EQ(schlumberger.cellToolTip({7, 21}), "");

    const DTemplateUnitWidget wenner(&base, unit(Array::WennerAlpha));
    // Wenner alpha has no use for spacings above 1, so even level 1 is marked there. The step of
    // 31 samples the rows instead of visiting each one.
    for (int row = 1; row < DTemplateUnit::spacingCount; row += 31)
        EXPECT_EQ(grid(wenner).item(row, 0)->text(), "x") << row;
}

TEST(DTemplateUnitWidget, ConfigureAndClearReplaceTheCells)
{
    const DTemplateBase base = line(48);
    // Cells beyond the grid, as a file may hold, are dropped; an "x" cell stays checked but yields nothing.
    DTemplateUnitWidget editor(&base, unit(Array::DipoleDipole, {{126, 1}, {1, 251}, {11, 30}, {1, 1}}));
    EXPECT_EQ(editor.templateUnit().spacingsLevels(), (QSet<SpacingLevel>{{11, 30}, {1, 1}}));
    editor.show();
    QSignalSpy modified(&editor, &DTemplateUnitWidget::s_modified);

    Operator user;
    // The dialog is accepted with the values it opens with.
    user.expectClick<DConfigureDialog>();
    click(editor, "m_configurePushButton");
    DTemplate example;
    // An assertion, because units[1] below does not exist when the file could not be read.
    ASSERT_TRUE(readTemplateFile("templates/Example.eritem", example));
    EXPECT_EQ(editor.templateUnit().spacingsLevels(), example.units[1].spacingsLevels());
    // The count equals the number of cells checked afterwards, which the size below gives as 30.
    EXPECT_EQ(modified.count(), 30);

    user.expectMessage("Clear all?", QMessageBox::No);
    click(editor, "m_clearPushButton");
    EXPECT_EQ(editor.templateUnit().spacingsLevels().size(), 30);
    user.expectMessage("Clear all?", QMessageBox::Yes);
    click(editor, "m_clearPushButton");
    EXPECT_TRUE(editor.templateUnit().spacingsLevels().isEmpty());
    user.expectMessage("Clear all?", QMessageBox::Yes);
    click(editor, "m_clearPushButton");
    // The No and the two Yes answers together add one signal to the 30: clearing is reported as a
    // single change, not once per cell.
    EXPECT_EQ(modified.count(), 31);

    // Relies on the grid having just been cleared.
    user.expectMessage("No data to plot");
    click(editor, "m_plotPushButton");
}

TEST(DTemplateUnitWidget, PlotsTheCheckedCells)
{
    const DTemplateBase base = line(48);
    // {1, 1} fits on the line; {9, 30} would need 2 x 30 + 9 = 69 intervals where 48 electrodes
    // give 47.
    DTemplateUnitWidget editor(&base, unit(Array::Schlumberger, {{1, 1}, {9, 30}}, true, "[R] Schlumberger"));
    editor.show();
    // The spy can store arguments of these types only once they are registered, so this comes
    // before it is created.
    qRegisterMetaType<QVector<QPointF>>();
    qRegisterMetaType<QList<QPair<QColor, QVector<QPointF>>>>();
    QSignalSpy plotted(&editor, &DTemplateUnitWidget::s_plot);
    click(editor, "m_plotPushButton");
    ASSERT_EQ(plotted.count(), 1);
    EXPECT_EQ(plotted[0][0].toString(), "[R] Schlumberger");
    // As many points as the line has electrodes.
    EXPECT_EQ(plotted[0][1].value<QVector<QPointF>>().size(), 48);
    // The cell that does not fit adds no series of its own.
    EXPECT_EQ((plotted[0][2].value<QList<QPair<QColor, QVector<QPointF>>>>().size()), 1);
}

TEST(DArrayTypeDialog, PoleDipoleArraysAreNeverReciprocal)
{
    DArrayTypeDialog dialog;
    dialog.show();
    auto& reciprocal = child<QCheckBox>(dialog, "m_reciprocalCheckBox");
    EXPECT_EQ(items(dialog, "m_arrayTypeComboBox"), Array::names());
    // Ticked first, so that the next choice has a tick to remove.
    click(dialog, "m_reciprocalCheckBox");
    choose(dialog, "m_arrayTypeComboBox", "Forward Pole-Dipole");
    EXPECT_FALSE(reciprocal.isChecked());
    EXPECT_FALSE(reciprocal.isEnabled());
    // Back on an array that may be reciprocal, the box can be used again, but the tick that was
    // removed does not return.
    choose(dialog, "m_arrayTypeComboBox", "Pole-Pole");
    EXPECT_TRUE(reciprocal.isEnabled());
    EXPECT_FALSE(reciprocal.isChecked());
    EXPECT_EQ(dialog.arrayType(), Array::PolePole);
}

TEST(DRemoteElectrodesDialog, CaptionsPadTheNumbers)
{
    DRemoteElectrodesDialog dialog(0, 33);
    dialog.show();
    screenshot(dialog);
    // The shorter number is padded with a space to the width of the longer one, whichever side it
    // stands on.
    EXPECT_EQ(child<QRadioButton>(dialog, "m_xabymnRadioButton").text(), " 0: A and B, 33: M and N");
    EXPECT_EQ(child<QRadioButton>(dialog, "m_yabxmnRadioButton").text(), "33: A and B,  0: M and N");
    EXPECT_TRUE(dialog.xabymn());
    click(dialog, "m_yabxmnRadioButton");
    EXPECT_FALSE(dialog.xabymn());
}

TEST(DTemplateCentralWidget, UnitsAreTabsOfAtMostFive)
{
    Operator user;
    TemplateScreen screen;
    EXPECT_EQ(screen.tabCount(), 0);
    // No answer is queued, so the screen has to close without asking. It is used again below.
    EXPECT_TRUE(screen.closes()) << "a new template has nothing to lose";

    expectArrayType(user, "Schlumberger", true);
    click(screen, "m_addUnitPushButton");
    // The prefix in the tab's title marks the unit as reciprocal.
    EXPECT_EQ(child<QTabWidget>(screen, "m_unitTabWidget").tabText(0), "[R] Schlumberger");
    EXPECT_TRUE(screen.isModified());
    // Four more units make five, the number at which adding is switched off.
    for (int unit = 1; unit < 5; ++unit) {
        expectArrayType(user, "Pole-Pole");
        click(screen, "m_addUnitPushButton");
    }
    EXPECT_FALSE(child(screen, "m_addUnitPushButton").isEnabled());
    screenshot(screen);

    user.expectMessage("Remove this unit?", QMessageBox::No);
    // Emitted by hand in place of a click on the close button of the second tab.
    emit child<QTabWidget>(screen, "m_unitTabWidget").tabCloseRequested(1);
    EXPECT_EQ(screen.tabCount(), 5);
    user.expectMessage("Remove this unit?", QMessageBox::Yes);
    emit child<QTabWidget>(screen, "m_unitTabWidget").tabCloseRequested(1);
    EXPECT_EQ(screen.tabCount(), 4);
    EXPECT_TRUE(child(screen, "m_addUnitPushButton").isEnabled());

    // A file with six units: none can be added until two are gone.
    TemplateScreen six({line(48), QVector<DTemplateUnit>(6, unit(Array::WennerBeta)).toList()});
    EXPECT_FALSE(six.isModified());
    // A loaded template opens on its last unit.
    EXPECT_EQ(child<QTabWidget>(six, "m_unitTabWidget").currentIndex(), 5);
    user.expectMessage("Remove this unit?", QMessageBox::Yes);
    emit child<QTabWidget>(six, "m_unitTabWidget").tabCloseRequested(0);
    // Five units are left of the six, which is still the limit.
    EXPECT_FALSE(child(six, "m_addUnitPushButton").isEnabled());
}

TEST(DTemplateCentralWidget, SavesOnlyWhatIsWhole)
{
    Operator user;
    TemplateScreen screen({line(48), {unit(Array::DipoleDipole, {{1, 1}})}});
    clickCell(screen.editor(0), 1, 2);
    EXPECT_TRUE(screen.isModified());

    // A full disk: the message says why, the old file stays, the template stays modified.
    makeFile("templates/Line.eritem", "old");
    // The three answers follow the course of a failing save: the name, the question about the
    // existing file, then the reason for the failure.
    user.expectSave("Line");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File too large");
    {
        // The limit ends with this block; the saves further down must be able to write.
        const FileSizeLimit limit(20);
        click(screen, "m_saveTemplatePushButton");
    }
    EXPECT_EQ(fileContent("templates/Line.eritem"), "old");
    EXPECT_TRUE(screen.isModified());

    user.expectSave("Line");
    // After No nothing more is expected: no write, no message, and the changes still count as
    // unsaved.
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    click(screen, "m_saveTemplatePushButton");
    EXPECT_TRUE(screen.isModified());

    user.expectSave("Line");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File saved");
    click(screen, "m_saveTemplatePushButton");
    EXPECT_FALSE(screen.isModified());
    DTemplate saved;
    ASSERT_TRUE(readTemplateFile("templates/Line.eritem", saved));
    // Both the cell that came with the template and the one clicked are in the file.
    EXPECT_EQ(saved.units[0].spacingsLevels(), (QSet<SpacingLevel>{{1, 1}, {1, 2}}));

    // Saved with Browse elsewhere, the template is proposed under its bare name next time.
    user.expectClick<SaveDialog>("m_browsePushButton");
    // Browse opens a file dialog on top of the save dialog, so its answer is queued second.
    user.expectFiles({"exports/Far.eritem"});
    user.expectMessage("File saved");
    click(screen, "m_saveTemplatePushButton");
    // The folder and the ending are dropped from the name.
    EXPECT_EQ(screen.fileName(), "Far");
    user.expect<SaveDialog>([](SaveDialog& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), "Far");
        dialog.reject();
    });
    click(screen, "m_saveTemplatePushButton");
}

TEST(DTemplateCentralWidget, AsksBeforeChangesAreLost)
{
    Operator user;
    TemplateScreen screen(
        {line(48), {unit(Array::WennerAlpha), unit(Array::WennerBeta), unit(Array::PolePole)}});
    EXPECT_EQ(child<QTabWidget>(screen, "m_unitTabWidget").currentIndex(), 2);
    // The third unit is the current tab, so its grid is on display and can be clicked.
    clickCell(screen.editor(2), 1, 1);

    user.expectMessage("Save current template?", QMessageBox::Cancel);
    EXPECT_FALSE(screen.closes());
    user.expectMessage("Save current template?", QMessageBox::Yes);
    // Agreeing to save and then leaving the save dialog must keep the screen open, or the changes
    // would be lost after all.
    user.expect<SaveDialog>([](SaveDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(screen.closes());
    user.expectMessage("Save current template?", QMessageBox::Yes);
    user.expectSave("Kept");
    user.expectMessage("File saved");
    EXPECT_TRUE(screen.closes());

    TemplateScreen other({line(48), {unit(Array::WennerAlpha)}});
    clickCell(other.editor(0), 1, 1);
    user.expectMessage("Save current template?", QMessageBox::No);
    EXPECT_TRUE(other.closes());
    // This screen has no file name, so a save made in spite of the No could have ended up under an
    // empty one.
    EXPECT_FALSE(QFile::exists("templates/.eritem"));
}

TEST(DTemplateCentralWidget, ShowsItsBase)
{
    Operator user;
    // No roll-along line here, as this base has none; the next message has one for its 24
    // electrodes. The spacing of 500 cm is printed as 5.00 m.
    user.expectMessage("Instrument: Bovra\nElectrodes: 48\nElectrodes spacing [m]: 5.00");
    // The temporary screen lives until the end of this statement, which covers the click and the
    // message.
    click(TemplateScreen(), "m_templateBasePushButton");
    user.expectMessage(
        "Instrument: Bovra\nElectrodes: 128\nElectrodes spacing [m]: 0.33\nRoll-along electrodes: 24");
    click(TemplateScreen({line(128, 64, 24, 33), {}}), "m_templateBasePushButton");
}

TEST(DTemplateCentralWidget, MakesTheScheduleWithTheRemoteElectrodesChosen)
{
    Operator user;
    const DTemplateUnit forward = unit(Array::ForwardPoleDipole, {{1, 1}}, false, "Forward");
    TemplateScreen screen({line(3), {unit(Array::WennerAlpha), forward, unit(Array::PolePole)}}, "North");
    screen.editor(1);

    // Asked once, whatever the number of units with remote electrodes.
    user.expect<DRemoteElectrodesDialog>([](DRemoteElectrodesDialog& dialog) {
        click(dialog, "m_yabxmnRadioButton");
        click(dialog, "m_okPushButton");
    });
    user.expectSave("North");
    user.expectMessage("File saved");
    click(screen, "m_makeSchedulePushButton");
    // With the second option, A and B use the second remote electrode: A is 1, B is the remote 49,
    // M is 2 and N is 3. The other two units have no cells and add no quadripoles.
    EXPECT_TRUE(fileContent("schedules/North.erisch").contains("ABMN Forward\n1 49 2 3\n\n"))
        << fileContent("schedules/North.erisch").toStdString();
    EXPECT_FALSE(screen.isModified());

    // Leaving this dialog ends the matter: no save dialog is expected after it.
    user.expect<DRemoteElectrodesDialog>([](DRemoteElectrodesDialog& dialog) { dialog.reject(); });
    click(screen, "m_makeSchedulePushButton");

    // Wenner alpha uses no remote electrodes, so the save dialog comes first.
    TemplateScreen plain({line(4), {unit(Array::WennerAlpha)}});
    clickCell(plain.editor(0), 1, 1);
    user.expectSave("Plain");
    user.expectMessage("File saved");
    click(plain, "m_makeSchedulePushButton");
    // Writing a schedule does not save the template, so the clicked cell still counts as a change.
    EXPECT_TRUE(plain.isModified());

    DTemplateBase foreign = line(3);
    // The trailing space is enough to make the name unknown; names are compared exactly.
    foreign.setInstrumentName("Bovra ");
    user.expectMessage("Instrument \"Bovra \" is not supported");
    // The unit does have remote electrodes, yet no question about them is queued: the instrument
    // is checked before.
    click(TemplateScreen({foreign, {forward}}), "m_makeSchedulePushButton");
}

TEST(DTemplateCentralWidget, AScheduleThatDoesNotFitKeepsTheOldOne)
{
    Operator user;
    TemplateScreen screen({line(4), {unit(Array::WennerAlpha, {{1, 1}})}}, "Plain");
    makeFile("schedules/Plain.erisch", "old");
    user.expectSave("Plain");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File too large");
    {
        // With a limit of 0 not even the first byte can be written.
        const FileSizeLimit full(0);
        click(screen, "m_makeSchedulePushButton");
    }
    // All three answers were used, so the save really got as far as the failure.
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(fileContent("schedules/Plain.erisch"), "old");
}

TEST(DTemplateCentralWidget, ATemplateWithoutQuadripolesWritesNoSchedule)
{
    Operator user;
    // No unit; a unit with remote electrodes and no cell (nothing to ask about them); a cell that does not
    // fit on three electrodes, as a file from elsewhere may hold, beside a unit with no cell.
    const DTemplate templates[] = {
        {line(3), {}},
        {line(3), {unit(Array::PolePole)}},
        {line(3), {unit(Array::WennerAlpha, {{1, 1}}), unit(Array::DipoleDipole)}},
    };
    for (const DTemplate& eriTemplate : templates) {
        TemplateScreen screen(eriTemplate, "Empty");
        // Queued again for each button, as one answer serves one message.
        user.expectMessage("The template has no quadripole to measure");
        click(screen, "m_makeSchedulePushButton");
        user.expectMessage("The template has no quadripole to measure");
        click(screen, "m_estimateDurationPushButton");
        EXPECT_TRUE(user.isDone()) << eriTemplate.units.size();
    }
    EXPECT_FALSE(QFileInfo::exists("schedules/Empty.erisch"));
}

TEST(DDesignWizardCentralWidget, OpensSoundTemplatesOnly)
{
    // Both files are written before the wizard is built, so that its list can hold them.
    ASSERT_TRUE(writeTemplateFile("templates/a.eritem.eritem", {line(24), {}}));
    makeFile("templates/b.eritem", "Bovra\n#XYZ\n");
    Operator user;
    DDesignWizardCentralWidget wizard;
    wizard.show();
    screenshot(wizard);
    qRegisterMetaType<DTemplateBase>();
    qRegisterMetaType<QList<DTemplateUnit>>();
    QSignalSpy opened(&wizard, &DDesignWizardCentralWidget::s_fileNameTemplateBaseTemplateUnits);
    const auto& list = child<QListWidget>(wizard);
    ASSERT_EQ(list.count(), 3);
    // Upper case sorts before lower case, so Example comes first, then a, then b. The indices
    // below rely on this order.
    EXPECT_EQ(list.item(0)->text(), QDir::current().absoluteFilePath("templates/Example.eritem"));

    // Nothing has been picked in the list, and OK opens the first entry.
    click(wizard, "m_okPushButton");
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), "Example");
    EXPECT_EQ(opened[0][1].value<DTemplateBase>(), line(48));
    EXPECT_EQ(opened[0][2].value<QList<DTemplateUnit>>().size(), 2);

    wizard.openTemplate(list.item(1)->text());
    // The doubled ending is removed as a whole.
    EXPECT_EQ(opened[1][0].toString(), "a");

    user.expectMessage("File \"b.eritem\" is corrupted");
    wizard.openTemplate(list.item(2)->text());
    // Still the two earlier signals: the corrupted file gives a message and opens nothing.
    EXPECT_EQ(opened.count(), 2);
}

TEST(DesignDialogs, AreWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    // Functions that build the dialogs, not the dialogs themselves, so that the check can make a
    // new one whenever it needs it.
    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [] { return std::make_unique<DArrayTypeDialog>(); },
        [] { return std::make_unique<DConfigureDialog>(); },
        [] { return std::make_unique<DEstimateDurationDialog>(1234); },
        [] { return std::make_unique<DRemoteElectrodesDialog>(1, 2); },
    };
    for (const auto& make : dialogs)
        EXPECT_THAT(outOfReachInEachLanguage(make), testing::IsEmpty());
}
