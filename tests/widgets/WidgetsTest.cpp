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
    setUpApplication(qApp);
    EXPECT_EQ(fileContent("schedules/Example.erisch"), "mine");
    EXPECT_TRUE(fileContent("schedules/Example.vessch").startsWith("AB/2 MN/2\r\n  1.5   0.5\r\n"));
}

TEST(Application, TheFontIsFixedWidth)
{
    EXPECT_EQ(textWidth("iiii"), textWidth("WWWW"));
}

TEST(Application, SelectionsAreLightRedWithDarkText)
{
    QLineEdit edit("Line1");
    edit.selectAll();
    edit.show();
    settle();
    const QImage shown = edit.grab().toImage();
    const QColor selection(0xFF, 0xB9, 0xB9);
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) == selection) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    ASSERT_LT(left, right) << "no selection colour";
    // Within the selection, not counting the cursor after it.
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = left; x < right; ++x)
            dark += shown.pixelColor(x, y).lightness() < 64;
    }
    EXPECT_GT(dark, 20) << "the selected text does not stand out";
}

TEST(DataTableWidget, TakesOnlyFiniteNumbersAndNoSurplus)
{
    DataTableWidget table({"X", "Y", "Z"}, Qt::green, 1, false, 0);
    for (const char* text : {"abc", "", "nan", "inf", "1,5"}) {
        table.setValues({"1.5", "-2", text});
        EXPECT_FALSE(table.validateValues()) << text;
    }
    table.setValues({"1.5", "-2", " 3 ", "surplus"});
    EXPECT_TRUE(table.validateValues());
    EXPECT_EQ(table.values().size(), 3);
}
