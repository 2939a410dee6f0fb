/*
 * Drives saving, browsing and opening through the dialogs themselves and checks the returned path,
 * the messages shown and the files on disk. A test first tells an Operator which dialogs, files
 * and messages to expect, then calls the code that brings them up, so an expectation has to be
 * queued before the call or click that triggers it. Paths are relative to the current directory,
 * which acts as the data root and is inspected directly. Saving goes through saveText(), which
 * hands SaveFlow the bytes to write, and opening goes through TextList, which records what it was
 * asked to open.
 */
#include "core/Language.h"
#include "core/SettingsStore.h"
#include "support/Fit.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/FileListCentralWidget.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The suffix is passed apart from the name: "run%1" typed in the dialog becomes
// "./texts/run%1.txt". The result is empty when the user declines or gives up and also when the
// write fails, so callers tell these apart by the messages they expect.
std::optional<QString> saveText(const QByteArray& text)
{
    return SaveFlow::saveAs("texts", "Proposal", ".txt",
                            [&](const QString& path) { return writeBytes(path, text); });
}

// Replaces the opening of a file by a record of its path, made relative to the current directory
// so that expectations do not depend on where that directory lies.
struct TextList : FileListCentralWidget
{
    TextList()
        : FileListCentralWidget("Texts", {"texts", ".txt", "Texts"}, nullptr)
    {
        // isVisible() of a child is true only while its ancestors are shown too, which the test
        // without files relies on.
        show();
    }

    void openFile(const QString& path) override { opened.append(QDir::current().relativeFilePath(path)); }

    QStringList opened;
};

} // namespace

// Three saves under one name: the first creates the file, the second is declined, the third is
// allowed but fails. The content must still be "first", so a failed write may not have emptied or
// cut the old file. The name holds %1, which QString::arg would replace, and has to reach the disk
// unchanged.
TEST(SaveFlow, ReplacesAFileOnlyWhenAllowedAndAble)
{
    Operator user;
    user.expectSave("run%1");
    user.expectMessage("File saved");
    EXPECT_EQ(saveText("first"), "./texts/run%1.txt");

    user.expectSave("run%1");
    user.expectMessage("Overwrite existing file?", QMessageBox::No);
    EXPECT_FALSE(saveText("second"));

    user.expectSave("run%1");
    user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
    user.expectMessage("File too large");
    {
        // The limit lives for this block; 2000000 bytes against 1000000 make the write fail after
        // the overwrite was already granted.
        const FileSizeLimit limit(1000000);
        EXPECT_FALSE(saveText(QByteArray(2000000, 'x')));
    }
    EXPECT_EQ(fileContent("texts/run%1.txt"), "first");
}

const QString refusedNameMessage =
    "A file name may not begin with a dot, nor hold any of / \\ : * ? \" < > |, "
    "a line break, a control character or a writing direction mark";

/// Every file and directory under the data root, hidden ones included.
QStringList everythingStored()
{
    QStringList paths;
    // Hidden entries have to be asked for, or a file such as ".hidden.txt" written by mistake
    // would escape the comparison.
    QDirIterator entries(".", QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths.append(entries.next());
    // QDirIterator promises no order, so two listings can be compared only once sorted.
    paths.sort();
    return paths;
}

const QString deviceNameMessage = "CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices on some "
                                  "systems, alone or before a dot: choose another name";

TEST(SaveFlow, RefusesANameThatTheListsWouldHideThatLeadsElsewhereOrThatAStickRefuses)
{
    const QStringList before = everythingStored();
    // Each name goes with the message it must bring, since two separate rules refuse names.
    std::vector<std::pair<QString, QString>> names;
    for (const char* name : {".", "..", ".hidden", "../x", "..\\x", "a/b", "a\\b", "tab\there", "line\nbreak",
                             "bell\a", "next\u0085", "line\u2028two", "para\u2029two"})
        names.emplace_back(name, refusedNameMessage);
    // What a FAT or exFAT stick refuses.
    for (const QChar refused : QString(":*?\"<>|"))
        names.emplace_back(QString("a%1b").arg(refused), refusedNameMessage);
    // A writing direction mark can make "report\u202Etxt.exe" read as a text file.
    for (const char16_t mark :
         {0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069, 0x200E, 0x200F, 0x061C})
        names.emplace_back(QString("report%1txt.exe").arg(QChar(mark)), refusedNameMessage);
    // A device of the system the files are carried to, whatever follows its name after a dot.
    for (const char* name : {"CON", "prn", "Aux", "nul", "NUL.txt", "nul.txt", "Com3.backup", "COM1", "com9",
                             "LPT1", "lpt9.a.b", "con .txt", "AUX."})
        names.emplace_back(name, deviceNameMessage);
    for (const auto& [name, message] : names) {
        Operator user;
        // A structured binding cannot be captured directly before C++20, hence the copies of name
        // and message.
        user.expect<SaveDialog>([&, name = name, message = message](SaveDialog& dialog) {
            // Set as a whole, because a typed tab or line break would act as a key instead of
            // landing in the text.
            child<QLineEdit>(dialog, "m_lineEdit").setText(name);
            user.expectMessage(message);
            click(dialog, "m_okPushButton");
            // Asked while the dialog is still open, so the message must have come from this click
            // and not from the closing.
            EXPECT_TRUE(user.isDone()) << qPrintable(name);
            EXPECT_TRUE(dialog.isVisible()) << qPrintable(name);
            EXPECT_EQ(child<QLineEdit>(dialog, "m_lineEdit").text(), name) << "kept to be corrected";
            // The refusal keeps the dialog open, so it has to be closed here for saveText() to
            // return, with no path.
            dialog.reject();
        });
        EXPECT_FALSE(saveText("text")) << qPrintable(name);
        EXPECT_TRUE(user.isDone());
    }
    EXPECT_EQ(everythingStored(), before) << "nothing was written";
}

// Names that come close to the refused ones: COM10 lies past COM9, "CONSOLE" merely begins like a
// device, and U+202F is a narrow space right after the refused mark U+202E. Spaces at either end
// and a final dot must survive as typed.
TEST(SaveFlow, SavesAPlainNameAsTypedWhereTheListFindsIt)
{
    for (const QString& name :
         {QString("   "), QString(" Line 1 "), QString("v1.2.final"), QString("a.b."), QString("Профиль №3"),
          QString("Perfil año Ñandú"), QString("x-y_z (2)"), QString("a+b,c;d=e[1]'f"), QString("5\u202Fm"),
          QString("CONSOLE"), QString("Com10"), QString("Auxiliary line"), QString("LPT"), QString("xNUL"),
          QString("nul_1")}) {
        Operator user;
        // Typed keys reach the line edit only for Latin letters; a keyboard layout is not what is tried here.
        user.expect<SaveDialog>([&](SaveDialog& dialog) {
            child<QLineEdit>(dialog, "m_lineEdit").setText(name);
            click(dialog, "m_okPushButton");
        });
        user.expectMessage("File saved");
        const QString path = "./texts/" + name + ".txt";
        EXPECT_EQ(saveText("text"), path);
        EXPECT_EQ(fileContent(path), "text");

        TextList list;
        // Files of earlier rounds stay in the directory, so the item is searched for instead of
        // counted. The leading slash makes the whole file name match, not just its tail.
        const QList<QListWidgetItem*> found =
            child<QListWidget>(list).findItems('/' + name + ".txt", Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        child<QListWidget>(list).setCurrentItem(found.first());
        click(list, "m_okPushButton");
        EXPECT_EQ(list.opened, QStringList("texts/" + name + ".txt"));
    }
}

// A typed path is refused and the dialog stays open for the next try, while a browsed file may lie
// elsewhere. The browsed name is used as it stands: the result is "exports/x", without ".txt", and
// absolute where a typed name gives a path relative to the root.
TEST(SaveFlow, OnlyBrowseLeadsOutOfTheDirectory)
{
    Operator user;
    user.expect<SaveDialog>([&](SaveDialog& dialog) {
        user.expectMessage("Enter a file name");
        enter(dialog, "m_lineEdit", "");
        click(dialog, "m_okPushButton");
        for (const char* name : {"../x", "..\\x"}) {
            user.expectMessage(refusedNameMessage);
            enter(dialog, "m_lineEdit", name);
            click(dialog, "m_okPushButton");
        }
        user.expectFiles({"exports/x"});
        user.expectMessage("File saved");
        click(dialog, "m_browsePushButton");
    });
    EXPECT_EQ(saveText("text"), QDir::current().filePath("exports/x"));
    // A newly made dialog starts where the last file was chosen, so the directory outlives the
    // dialog that set it.
    EXPECT_EQ(FileDialog().directory().dirName(), "exports");
}

TEST(Operator, ReadsAnExpectedMessageAsTheProgramTranslatesItAndFailsOnAnUntranslatedOne)
{
    // Reports a failure without touching the disk, so the file of the first save remains and the
    // overwrite question comes up again each time.
    const auto corrupt = [](const QString& path) { return FileResult::corrupted(path); };
    for (const int language : {russianLanguageIndex, spanishLanguageIndex}) {
        // Lives for one round of the loop, so English is back for the last check.
        const LanguageChosen chosen(language);
        // Without a loaded translation both texts would be equal and the checks below would prove
        // nothing.
        ASSERT_NE(QCoreApplication::translate("SaveFlow", "File saved"), "File saved");
        // A different file name for each language keeps the first save of a round free of the
        // overwrite question.
        const QString name = languageName(language);
        Operator user;
        user.expectSave(name);
        user.expectMessage("File saved");
        EXPECT_TRUE(saveText("text"));

        user.expectSave(name);
        user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        user.expectMessage(QString("File \"%1.txt\" is corrupted").arg(name));
        EXPECT_FALSE(SaveFlow::saveAs("texts", "Proposal", ".txt", corrupt));

        user.expectSave(name);
        user.expectMessage("Overwrite existing file?", QMessageBox::Yes);
        user.expectMessage("File saved");
        // The wrong message is expected on purpose. The macro passes when the statement raises
        // exactly one non-fatal failure containing the given text, so this tests the Operator
        // itself.
        EXPECT_NONFATAL_FAILURE(SaveFlow::saveAs("texts", "Proposal", ".txt", corrupt),
                                "where \"File saved\" reads");

        // A text that no catalogue translates, or that the program never asked to have translated.
        for (const QString& english :
             {QCoreApplication::translate("SaveFlow", "A text that no catalogue holds"),
              QString("Plain text")}) {
            user.expectMessage(english);
            EXPECT_NONFATAL_FAILURE(showMessage(english), "untranslated in");
        }
    }
    // In English every text reads as written.
    Operator user;
    user.expectMessage("Plain text");
    showMessage("Plain text");
}

// The order matters: the first check needs a store without a remembered directory. A remembered
// one that no longer exists, "gone", falls back to the root just as none does.
TEST(FileDialog, OpensInTheLastDirectoryOrElseInTheDataRoot)
{
    const auto shownDirectory = [](const QFileDialog& dialog) {
        return dialog.findChild<QFileSystemModel*>()->rootPath();
    };
    EXPECT_EQ(shownDirectory(FileDialog()), QDir::currentPath()) << "nothing remembered yet";
    SettingsStore("FileDialog").setValue("directory", "gone");
    EXPECT_EQ(shownDirectory(FileDialog()), QDir::currentPath());
    const QString exports = QDir::current().absoluteFilePath("exports");
    SettingsStore("FileDialog").setValue("directory", exports);
    EXPECT_EQ(shownDirectory(FileDialog()), exports);
}

// Two of the four files are listed: the suffix matches in either case, so "B.TXT" counts, while
// "A.csv" has another suffix and "c.txt" lies in another directory.
TEST(FileList, OpensTheSelectedOrBrowsedFile)
{
    for (const char* path : {"texts/a.txt", "texts/B.TXT", "texts/A.csv", "exports/c.txt"})
        makeFile(path, "");
    Operator user;
    TextList list;
    EXPECT_EQ(child<QListWidget>(list).count(), 2);
    // Nothing was selected by the test, yet a file opens: the list starts with a selection, here
    // "B.TXT", as the last check shows.
    click(list, "m_okPushButton");

    // With the selection gone the same button asks for one and opens nothing, so no third entry
    // appears in opened.
    child<QListWidget>(list).clearSelection();
    user.expectMessage("Select a file");
    click(list, "m_okPushButton");

    user.expectFiles({"exports/c.txt"});
    click(list, "m_browsePushButton");
    EXPECT_EQ(list.opened, (QStringList{"texts/B.TXT", "exports/c.txt"}));
}

TEST(FileList, WithoutFilesOkGoesBack)
{
    TextList list;
    // The spy has to be connected before the click, as it counts only signals emitted after its
    // creation.
    const QSignalSpy closed(&list, &CentralWidget::s_centralWidgetClosed);
    EXPECT_TRUE(child(list, "m_noFilesAvailableTextLabel").isVisible());
    click(list, "m_okPushButton");
    EXPECT_EQ(closed.count(), 1);
}
