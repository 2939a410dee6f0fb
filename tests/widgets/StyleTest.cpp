/*
 * Checks the shared styling helpers by applying each to a fresh widget and reading back exact
 * results: style sheets, limits, filters, axis labels, pixels and minimum sizes. Plots and the
 * data table are checked through the items and cells they contain. The window size tests depend on
 * their surroundings: they expect a screen smaller than 1024 x 600, and one needs a process that
 * has not yet looked for the hidden mode marker. The locale test changes a setting of the whole
 * process and puts it back.
 */
#include "widgets/Style.h"

#include "core/Brushes.h"
#include "core/MarkerFiles.h"
#include "core/Paths.h"
#include "support/Gui.h"
#include "widgets/DataTableWidget.h"
#include "widgets/Measures.h"
#include "widgets/PlotStyle.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QWindow>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_engine.h>

#include <gtest/gtest.h>

// Qt::transparent stands for no colour. With a border the sheet then falls back to grey; without
// one there is nothing to set and the earlier sheet must stay.
TEST(Style, LabelsTakeTheirColourOrKeepTheirSheet)
{
    const struct
    {
        bool bordered;
        QColor color;
        QString sheet;
    } cases[] = {
        {true, QColor(0, 128, 255),
         "QLabel { border: 1px solid rgb(0, 128, 255); background: rgba(0, 128, 255, 32); }"},
        {true, Qt::transparent, "QLabel { border: 1px solid #B9B9B9; }"},
        {false, QColor(0, 128, 255), "QLabel { background: rgba(0, 128, 255, 32); }"},
        {false, Qt::transparent, "earlier"},
    };
    for (const auto& [bordered, color, sheet] : cases) {
        QLabel label;
        // A sheet set beforehand tells a replaced sheet from one left alone.
        label.setStyleSheet("earlier");
        styleLabel(&label, bordered, false, Qt::AlignRight | Qt::AlignTop, color);
        EXPECT_EQ(label.styleSheet(), sheet);
        EXPECT_EQ(label.alignment(), Qt::AlignRight | Qt::AlignTop);
    }
}

// Line breaks go between characters with none at the end, so an empty text stays empty.
TEST(Style, AVerticalLabelHasOneCharacterALine)
{
    for (const auto& [text, vertical] : {std::pair("abc", "a\nb\nc"), std::pair("", "")}) {
        QLabel label(text);
        styleLabel(&label, false, true, Qt::AlignCenter, Qt::transparent);
        EXPECT_EQ(label.text(), vertical);
        EXPECT_EQ(label.minimumWidth(), checkBoxHeight());
    }
}

TEST(Style, ALineEditShowsWhetherItIsValidAndMayBeLimited)
{
    QLineEdit edit;
    styleLineEdit(&edit, true, 0);
    EXPECT_EQ(edit.styleSheet(),
              "QLineEdit { border: 1px solid rgb(255, 0, 0); background: rgba(255, 0, 0, 32); }");
    // Compared with a fresh edit, so the check does not depend on the number Qt uses as its
    // default.
    EXPECT_EQ(edit.maxLength(), QLineEdit().maxLength()) << "0 sets no limit";
    EXPECT_EQ(edit.minimumWidth(), 0);

    // The same edit is styled again, so the red of the invalid state has to be replaced and not
    // added to.
    styleLineEdit(&edit, false, 5);
    EXPECT_EQ(edit.styleSheet(), "QLineEdit { border: 1px solid #B9B9B9; }");
    EXPECT_EQ(edit.maxLength(), 5);
    // The width leaves room for as many characters as the limit allows; five spaces can stand for
    // any five because the font is fixed width.
    EXPECT_EQ(edit.minimumWidth(), textWidth("     "));
}

// An empty filter adds no entry of its own. A given one comes first, which makes it the filter Qt
// selects at the start. Opening accepts several existing files, while saving accepts a name that
// does not exist yet.
TEST(Style, FileDialogsAlwaysOfferAllFiles)
{
    QFileDialog open;
    setUpFileDialog(&open, "", false, false);
    EXPECT_EQ(open.nameFilters(), QStringList{"All files (*)"});
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFiles);

    QFileDialog save;
    setUpFileDialog(&save, "*.erises", true, true);
    EXPECT_EQ(save.nameFilters(), (QStringList{"*.erises", "All files (*)"}));
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save.fileMode(), QFileDialog::AnyFile);
}

TEST(Style, APlotHasAGridOnlyWhenAskedAndAMinorOneDoublesTheMajorLines)
{
    const auto grids = [](const QwtPlot& plot) { return plot.itemList(QwtPlotItem::Rtti_PlotGrid); };

    QwtPlot bare;
    // A minor grid is requested here without a grid, and none may appear. The last argument
    // inverts the left axis and leaves the bottom one as it was.
    setUpPlot(&bare, false, true, "x", "y", false, true);
    EXPECT_TRUE(grids(bare).isEmpty());
    EXPECT_TRUE(bare.axisScaleEngine(QwtPlot::yLeft)->testAttribute(QwtScaleEngine::Inverted));
    EXPECT_FALSE(bare.axisScaleEngine(QwtPlot::xBottom)->testAttribute(QwtScaleEngine::Inverted));

    QwtPlot fine;
    setUpPlot(&fine, true, true, "x", "y", false, false);
    ASSERT_EQ(grids(fine).size(), 1);
    // itemList() returned only items of the grid type, so the static cast is valid.
    const auto* grid = static_cast<const QwtPlotGrid*>(grids(fine).first());
    EXPECT_EQ(grid->majorPen().width(), 2);
    EXPECT_EQ(grid->minorPen().width(), 1);
    EXPECT_TRUE(grid->xMinEnabled() && grid->yMinEnabled());
}

// Qwt's own labels follow the default locale, which would bring group separators or a decimal
// comma. Here six significant digits are expected everywhere: 1234567.5 reads 1.23457e+06.
TEST(Style, APlotWritesItsAxesNumbersAsTheTablesDoInAnyLocale)
{
    // A default-constructed QLocale holds the current default. It is restored at the end so that
    // later tests in this process are not affected.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::Spanish)}) {
        QLocale::setDefault(locale);
        QwtPlot plot;
        setUpPlot(&plot, true, false, "x", "y", false, false);
        for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
            const QwtScaleDraw* scale = plot.axisScaleDraw(axis);
            EXPECT_EQ(scale->label(-3000).text(), "-3000") << qPrintable(locale.name());
            EXPECT_EQ(scale->label(1234567.5).text(), "1.23457e+06") << qPrintable(locale.name());
            EXPECT_EQ(scale->label(0.25).text(), "0.25") << qPrintable(locale.name());
            EXPECT_EQ(scale->label(-1e-17).text(), "0") << "a tick meant at zero";
        }
    }
    QLocale::setDefault(before);
}

TEST(Measures, DateTimesAndSwatches)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(moment.toString(dateTimeFormat(false)), "05.03.2024_14.07.09");
    EXPECT_EQ(moment.toString(dateTimeFormat(true)), "05.03.2024 14.07.09");

    // A hatched brush shows on white inside a black outline.
    const QImage swatch = colorSwatch(redCrossHatchBrush).toImage();
    const int side = checkBoxHeight();
    // Stops the test on a wrong size, since the loops below would otherwise read pixels outside
    // the image.
    ASSERT_EQ(swatch.size(), QSize(side, side));
    // Collects every colour inside the outline; the set must be exactly red and white, so neither
    // a blended nor a transparent pixel passes.
    QSet<QRgb> inside;
    for (int x = 1; x < side - 1; ++x) {
        EXPECT_EQ(swatch.pixelColor(x, 0), Qt::black);
        EXPECT_EQ(swatch.pixelColor(x, side - 1), Qt::black);
        for (int y = 1; y < side - 1; ++y)
            inside << swatch.pixel(x, y);
    }
    EXPECT_EQ(inside, (QSet<QRgb>{QColor(Qt::red).rgb(), QColor(Qt::white).rgb()}));
    EXPECT_EQ(colorSwatch(greenBrush).toImage().pixelColor(side / 2, side / 2), Qt::green);
}

TEST(DataTableWidget, LeavesColumnsToTheCallerAndKeepsTheFirstTwoReadOnly)
{
    // The final 1 keeps column 0 free for the caller, so the captions start at column 1 and
    // position (1, 0) is empty.
    DataTableWidget table({"X", "Y", "Z"}, Qt::green, 2, false, 1);
    auto* grid = table.findChild<QGridLayout*>("gridLayout");
    ASSERT_TRUE(grid);
    for (int column = 1; column <= 3; ++column) {
        auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(0, column)->widget());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text(), QString("XYZ"[column - 1]));
        for (int row = 1; row <= 2; ++row) {
            auto* edit = qobject_cast<QLineEdit*>(grid->itemAtPosition(row, column)->widget());
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->isReadOnly(), column < 3) << row << ' ' << column;
        }
    }
    EXPECT_EQ(grid->itemAtPosition(1, 0), nullptr);

    // Four values for two rows of three cells: cells 0 to 3 are used, and 4 and 5 must be hidden
    // instead of left blank.
    table.setValues({"1", "2", "3", "4"});
    const QList<QLineEdit*> edits = table.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 6);
    // isHidden() reports a cell's own state; isVisible() would be false for all of them, as the
    // table is never shown.
    for (int i = 0; i < edits.size(); ++i)
        EXPECT_EQ(edits[i]->isHidden(), i >= 4) << i;
}

TEST(Style, InServiceModeTheWindowAndTheLargeDialogsOpenMaximised)
{
    // The marker has to exist before the first isHiddenMode() call of the process, since a later
    // change goes unnoticed. That is why the test skips itself after others have asked.
    ASSERT_TRUE(QDir().mkdir("hidden"));
    if (!isHiddenMode())
        GTEST_SKIP() << "this process looked for the marker before it was made";
    // The test screen is smaller than 1024 x 600, which lowers the minimum to the screen.
    const QSize least = fittingMinimumSize(QGuiApplication::primaryScreen()->availableGeometry().size(), {});
    QWidget window;
    setUpMainWindowSize(&window);
    EXPECT_EQ(window.minimumSize(), least);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    HelpDialog help("Help");
    EXPECT_EQ(help.minimumSize(), least);
    EXPECT_TRUE(help.windowState() & Qt::WindowMaximized);
    EXPECT_NE(help.windowType(), Qt::Dialog) << "with a parent it would be embedded in it";
}

// The minimum is 1024 x 600 or, if smaller, the screen less the frame on both sides: 800 - 2 - 2 =
// 796 and 480 - 2 - 2 = 476. A frame larger than the screen gives 10 - 40 = -30, which is raised
// to 0.
TEST(Style, TheMinimumWindowSizeIsLoweredToWhatTheScreenLeavesOnceTheFrameIsCounted)
{
    const struct
    {
        QSize available;
        QMargins frame;
        QSize least;
    } cases[] = {
        {{1280, 800}, {4, 30, 4, 4}, {1024, 600}}, // room for the window and its frame: unchanged
        {{1024, 600}, {}, {1024, 600}},            // a bare server, the window fills the screen
        {{1024, 600}, {0, 30, 0, 0}, {1024, 570}}, // a title bar
        {{1024, 570}, {0, 30, 0, 0}, {1024, 540}}, // and a task bar
        {{800, 480}, {2, 2, 2, 2}, {796, 476}},
        {{10, 10}, {20, 20, 20, 20}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittingMinimumSize(c.available, c.frame), c.least)
            << c.available.width() << 'x' << c.available.height();
}

TEST(Style, OnAScreenTooSmallTheWindowAndTheLargeDialogsOpenMaximisedWithinIt)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    ASSERT_FALSE(available.width() >= 1024 && available.height() >= 600)
        << "the test screen is expected smaller";
    QWidget window;
    setUpMainWindowSize(&window);
    HelpDialog help("Help");
    // The cast gives both list entries the type QWidget*, without which the list's type could not
    // be deduced.
    for (QWidget* shown : {&window, static_cast<QWidget*>(&help)}) {
        shown->show();
        // The frame margins come from the window handle, which exists only once the native window
        // has been created.
        ASSERT_TRUE(waitUntil([&] { return shown->isVisible() && shown->windowHandle(); }));
        settle();
        EXPECT_TRUE(shown->windowState() & Qt::WindowMaximized);
        // Now that the frame is known, the minimum has to take it into account, unlike before
        // showing.
        EXPECT_EQ(shown->minimumSize(),
                  fittingMinimumSize(available.size(), shown->windowHandle()->frameMargins()));
        EXPECT_TRUE(available.contains(shown->frameGeometry())) << shown->frameGeometry().height();
    }
}
