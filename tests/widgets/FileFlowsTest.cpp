#include "core/SettingsStore.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "widgets/FileListCentralWidget.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

std::optional<QString> saveText(const QByteArray& text)
{
    return SaveFlow::saveAs("texts", "Proposal", ".txt",
                            [&](const QString& path) { return writeBytes(path, text); });
}

struct TextList : FileListCentralWidget
{
    TextList()
        : FileListCentralWidget("Texts", {"texts", ".txt", "Texts"}, nullptr)
    {
        show();
    }

    void openFile(const QString& path) override { opened.append(QDir::current().relativeFilePath(path)); }

    QStringList opened;
};

} // namespace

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
        const FileSizeLimit limit(1000000);
        EXPECT_FALSE(saveText(QByteArray(2000000, 'x')));
    }
    EXPECT_EQ(fileContent("texts/run%1.txt"), "first");
}

TEST(SaveFlow, OnlyBrowseLeadsOutOfTheDirectory)
{
    Operator user;
    user.expect<SaveDialog>([&](SaveDialog& dialog) {
        for (const char* name : {"", "../x", "..\\x"}) {
            user.expectMessage("Enter a file name");
            enter(dialog, "m_lineEdit", name);
            click(dialog, "m_okPushButton");
        }
        user.expectFiles({"exports/x"});
        user.expectMessage("File saved");
        click(dialog, "m_browsePushButton");
    });
    EXPECT_EQ(saveText("text"), QDir::current().filePath("exports/x"));
    EXPECT_EQ(FileDialog().directory().dirName(), "exports");
}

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

TEST(FileList, OpensTheSelectedOrBrowsedFile)
{
    for (const char* path : {"texts/a.txt", "texts/B.TXT", "texts/A.csv", "exports/c.txt"})
        makeFile(path, "");
    Operator user;
    TextList list;
    EXPECT_EQ(child<QListWidget>(list).count(), 2);
    click(list, "m_okPushButton");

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
    const QSignalSpy closed(&list, &CentralWidget::s_centralWidgetClosed);
    EXPECT_TRUE(child(list, "m_noFilesAvailableTextLabel").isVisible());
    click(list, "m_okPushButton");
    EXPECT_EQ(closed.count(), 1);
}
