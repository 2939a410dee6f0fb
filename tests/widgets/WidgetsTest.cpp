/*
 * Checks what application start-up leaves on disk, the font it sets, and how the data table
 * validates and displays its cells.
 */
#include "support/Gui.h"
#include "widgets/Application.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Measures.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

TEST(Application, RestoresAMissingExampleAndKeepsAnEditedOne)
{
    EXPECT_EQ(QDir().entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(' '),
              "binaries electre exports images projects schedules sessions templates texts");
    makeFile("schedules/Example.erisch", "mine");
    QFile::remove("schedules/Example.vessch");
    // Set-up is run again on a prepared directory: the edited example must keep "mine", and the
    // deleted one must be written anew.
    setUpApplication(qApp);
    EXPECT_EQ(fileContent("schedules/Example.erisch"), "mine");
    EXPECT_TRUE(fileContent("schedules/Example.vessch").startsWith("AB/2 MN/2\r\n  1.5   0.5\r\n"));
}

TEST(Application, TheFontIsFixedWidth)
{
    EXPECT_EQ(textWidth("iiii"), textWidth("WWWW"));
}

TEST(DataTableWidget, TakesOnlyFiniteNumbersAndNoSurplus)
{
    DataTableWidget table({"X", "Y", "Z"}, Qt::green, 1, false, 0);
    // The third cell alone is bad, so one invalid value refuses the whole row; a decimal comma
    // counts as invalid.
    for (const char* text : {"abc", "", "nan", "inf", "1,5"}) {
        table.setValues({"1.5", "-2", text});
        EXPECT_FALSE(table.validateValues()) << text;
    }
    // Spaces around a number are accepted, and the fourth value is dropped because the row has
    // three cells.
    table.setValues({"1.5", "-2", " 3 ", "surplus"});
    EXPECT_TRUE(table.validateValues());
    EXPECT_EQ(table.values().size(), 3);
}

TEST(DataTableWidget, AWideTextShowsItsBeginning)
{
    DataTableWidget table({"Probe"}, Qt::green, 1, true, 0);
    table.setValues({"Probe A[AM=1;MN=1]"});
    // Too narrow for the text, so the cell must choose which end to show.
    table.resize(60, table.sizeHint().height());
    table.show();
    settle();
    const auto edits = table.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits[0]->cursorPosition(), 0) << "the cell scrolls to where its cursor is";
    screenshot(table);
}
