/*
 * Checks how an instrument's error text is shortened for the error dialog, laid out on small
 * screens, and shown and saved in full by the details dialog. A scripted Operator answers the
 * windows that open on the way: the answers are queued first, then a click or exec() sets them
 * off. Whether the records appear in the details depends on a marker file in the working
 * directory, and saved texts are read back from the texts directory.
 */
#include "link/ui/SErrorDialog.h"
#include "link/ui/SInDetailsDialog.h"
#include "support/Fit.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTextBrowser>

#include <gmock/gmock.h>

TEST(SErrorDialog, ShowsTheFirstLineOrOfThreeLinesTheFirstAndTheLast)
{
    // The number of lines decides: exactly three give the first and the last, any other number
    // here gives the first alone. An empty middle line still counts, so "a\n\nc" has three lines
    // and becomes "a\nc", while the four lines of "a\nb\nc\nd" leave just "a".
    const std::pair<QString, QString> cases[] = {
        {"Time-out", "Time-out"},
        {"Electrode 5\nnot grounded", "Electrode 5"},
        {"Electrode 5\nR = 120 kOhm\nWater it", "Electrode 5\nWater it"},
        {"a\nb\nc\nd", "a"},
        {"a\n\nc", "a\nc"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(SErrorDialog::shortText(text), shown) << qPrintable(text);

    SErrorDialog dialog("<b>Switch</b> failed", {});
    const auto& label = child<QLabel>(dialog, "m_label");
    EXPECT_EQ(label.text(), "<b>Switch</b> failed");
    EXPECT_EQ(label.textFormat(), Qt::PlainText) << "the instrument's text is no markup";
    EXPECT_EQ(dialog.windowTitle(), "Error");
}

TEST(SErrorDialog, WrapsALongTextSoThatItFitsTheSmallestScreen)
{
    const QString words = QString("electrode not grounded ").repeated(12).trimmed();
    // Three lines, so that shortText() keeps both long ones and drops "detail": the label has to
    // wrap two texts of 275 characters each.
    SErrorDialog dialog(words + "\ndetail\n" + words, {});
    dialog.show();
    EXPECT_LE(dialog.width(), 1024);
    EXPECT_LE(dialog.height(), 600);
    const auto& label = child<QLabel>(dialog, "m_label");
    EXPECT_EQ(label.text(), words + "\n" + words) << "all of it is shown";
    // A wrapped label can be narrow enough and still lose its last lines, so its height is
    // compared with what the text needs at the width it got.
    EXPECT_GE(label.height(), label.heightForWidth(label.width())) << "no line is cut off";

    SErrorDialog shortOne("Time-out", {});
    EXPECT_FALSE(child<QLabel>(shortOne, "m_label").wordWrap()) << "a short text stays on one line";

    // The program sets the operator's font size in the application's style sheet.
    qApp->setStyleSheet("QWidget { font: 40pt; }");
    SErrorDialog inLargeFont(words, {});
    // The style sheet belongs to the whole application; left in place, it would enlarge the fonts
    // in every later test of this run.
    qApp->setStyleSheet({});
    EXPECT_LE(inLargeFont.width(), QGuiApplication::primaryScreen()->availableGeometry().width())
        << "also in a large font";
}

TEST(SErrorDialog, ClosesWhenItsDetailsAreClosed)
{
    Operator user;
    SErrorDialog dialog("a\nb", {"r1"});
    // Both steps are queued before exec(), which does not return until the dialog closes.
    user.expectClick<SErrorDialog>("m_inDetailsPushButton");
    user.expect<SInDetailsDialog>([](SInDetailsDialog& details) {
        EXPECT_EQ(child<QTextBrowser>(details, "m_textBrowser").toPlainText(), "a\n\nb");
        details.reject();
    });
    // The details were rejected, yet the error dialog ends as accepted: closing the details counts
    // as having read the error.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(SInDetailsDialog, SavesTheWholeTextButNoRecordsOffTheToolBoard)
{
    Operator user;
    SInDetailsDialog details("<p>Switch\nfailed</p>", {"r1", "r2"});
    details.show();
    // The details show tags as they are written and turn a single line break into an empty line
    // between paragraphs. The saved file below has the same form.
    EXPECT_EQ(child<QTextBrowser>(details, "m_textBrowser").toPlainText(), "<p>Switch\n\nfailed</p>");
    EXPECT_EQ(child<QListWidget>(details, "m_listWidget").count(), 0);

    user.expectSave("switch");
    user.expectMessage("File saved");
    click(details, "m_saveToFilePushButton");
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(fileContent("texts/switch.txt"), "<p>Switch\n\nfailed</p>");
    EXPECT_TRUE(details.isVisible()) << "the details stay open";

    user.expectSave("switch");
    // Answering No must end the matter: a further message would find no expectation queued.
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    click(details, "m_saveToFilePushButton");
    EXPECT_TRUE(user.isDone());

    // A full disk keeps the first file and says why.
    user.expectSave("switch");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File too large");
    {
        // The block bounds the life of the limit, so that it does not outlast the click whose
        // write has to fail.
        const FileSizeLimit full(0);
        click(details, "m_saveToFilePushButton");
    }
    EXPECT_TRUE(user.isDone());
    // The operator had agreed to overwrite, so the old text survives only if it is not given up
    // before the new one is written.
    EXPECT_EQ(fileContent("texts/switch.txt"), "<p>Switch\n\nfailed</p>");
}

TEST(SInDetailsDialog, OnTheToolBoardListsAndSavesTheRecords)
{
    // This file makes the difference: without it the list of the test before stayed empty although
    // two records were handed over.
    makeFile("toolboard", {});
    Operator user;
    SInDetailsDialog details("Switch\nfailed", {"r1", "r2"});
    details.show();
    const auto& list = child<QListWidget>(details, "m_listWidget");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), "r2");

    user.expectSave("switch");
    user.expectMessage("File saved");
    click(details, "m_saveToFilePushButton");
    EXPECT_EQ(fileContent("texts/switch.txt"), "Switch\n\nfailed\nr1\nr2") << "no line break at the end";
}

TEST(SErrorDialog, TheErrorDialogAndItsDetailsAreWholeOnTheSmallestFieldScreenInEveryLanguage)
{
    const QStringList records = {"Measurement 12: current electrodes open", "Measurement 13: no current",
                                 "Measurement 14: battery low"};
    const QString text = "Error 1\nDetails of error 1\nError 3";
    // A function that makes the dialog is passed instead of a dialog, so that a new one can be
    // built for each language. The text has three lines, so the error dialog has to fit "Error
    // 1\nError 3", the details all three and the records.
    EXPECT_THAT(outOfReachInEachLanguage([&] { return std::make_unique<SErrorDialog>(text, records); }),
                testing::IsEmpty());
    EXPECT_THAT(outOfReachInEachLanguage([&] { return std::make_unique<SInDetailsDialog>(text, records); }),
                testing::IsEmpty());
}
