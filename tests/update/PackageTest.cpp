/*
 * Checks the way of a software package from a file to the upload block, and the wizard that lets
 * the operator choose one. The packages are built by hand from counted fields, image, digest and
 * name, so that a case can cut or alter one place. Reading is tested alone first; the wizard tests
 * then look at what reaches the signal and which message the operator sees. Files are written
 * relative to the working directory.
 */
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "update/MSoftwareWizardCentralWidget.h"
#include "update/SoftwarePackage.h"
#include "widgets/dialogs/FileDialog.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QByteArray image = "AB";
const QByteArray imageDigest = hex("b86fc6b051f63d73de262d4c34e3a0a9");

QByteArray arrayBytes(const QByteArray& bytes)
{
    // The count goes before the bytes, so an empty array still yields a field.
    return countBytes(quint32(bytes.size())) + bytes;
}

/// Software "AB", its digest and the name "Elvor", as the packages come.
const QByteArray package = arrayBytes(image) + arrayBytes(imageDigest) + stringBytes("Elvor");

struct PackageCase
{
    const char* name;
    QByteArray content;
    QString instrumentName; ///< Null when the file is refused.
    QByteArray software;
};

void PrintTo(const PackageCase& packageCase, std::ostream* out)
{
    *out << packageCase.name;
}

class PackageReading : public testing::TestWithParam<PackageCase>
{
};

TEST_P(PackageReading, AcceptsOnlyAWholePackageWithItsDigest)
{
    const PackageCase& packageCase = GetParam();
    makeFile("binaries/Package.bin", packageCase.content);
    // These values show whether a refused file leaves the caller's package alone.
    SoftwarePackage read{"Untouched", "untouched"};
    const FileResult result = SoftwarePackage::read("binaries/Package.bin", read);
    // Null, not empty, marks a refusal: a package may have empty content and still be accepted.
    if (packageCase.instrumentName.isNull()) {
        EXPECT_EQ(result.error(), "File \"Package.bin\" is corrupted");
        EXPECT_EQ(read.instrumentName, "Untouched");
        EXPECT_EQ(read.software, "untouched");
    } else {
        EXPECT_TRUE(result) << qPrintable(result.error());
        EXPECT_EQ(read.instrumentName, packageCase.instrumentName);
        EXPECT_EQ(read.software, packageCase.software);
    }
}

// Each refused case breaks one thing. "AC" keeps the digest of "AB", so only the comparison of
// digests can catch it, and a count of 1000 is followed by just 2 bytes. The cut of 3 bytes falls
// in the name, after image and digest have been read whole.
INSTANTIATE_TEST_SUITE_P(
    Files, PackageReading,
    testing::Values(PackageCase{"whole", package, "Elvor", image},
                    PackageCase{"trailing bytes are ignored", package + "tail", "Elvor", image},
                    PackageCase{"an empty image with the digest of nothing",
                                arrayBytes({}) + arrayBytes(hex("d41d8cd98f00b204e9800998ecf8427e")) +
                                    stringBytes("Anvik"),
                                "Anvik", ""},
                    PackageCase{"cut inside the name", package.chopped(3), {}, {}},
                    PackageCase{"cut before the name", arrayBytes(image) + arrayBytes(imageDigest), {}, {}},
                    PackageCase{"another digest",
                                arrayBytes("AC") + arrayBytes(imageDigest) + stringBytes("Elvor"),
                                {},
                                {}},
                    PackageCase{"an image longer than the file", countBytes(1000) + image, {}, {}},
                    PackageCase{"empty", {}, {}, {}}));

TEST(PackageReading, AMissingFileGivesThePlatformsText)
{
    SoftwarePackage read;
    // The text is the system's own for a file that does not exist, unlike the message for a
    // corrupted one.
    EXPECT_EQ(SoftwarePackage::read("binaries/Gone.bin", read).error(), "No such file or directory");
}

TEST(UploadBlock, IsTheLengthThenTheZlibStreamOfNameImageAndDigest)
{
    const QByteArray block = SoftwarePackage{"Elvor", image}.uploadBlock();
    const QByteArray content = stringBytes("Elvor") + arrayBytes(image) + arrayBytes(imageDigest);
    // With counts of four bytes the image takes 6 and the digest 20, which leaves 14 for the name.
    // The sum, 40, is 28 in hexadecimal, the length expected at the head of the block.
    ASSERT_EQ(content.size(), 40);
    EXPECT_EQ(block.left(4), hex("00000028"));
    EXPECT_EQ(block.mid(4, 2), hex("789C")) << "zlib's default level";
    // qUncompress takes the length in front as part of its input, so the block goes in whole.
    EXPECT_EQ(qUncompress(block), content);
    // A second call must give the same bytes.
    EXPECT_EQ((SoftwarePackage{"Elvor", image}.uploadBlock()), block);
}

struct Wizard : MSoftwareWizardCentralWidget
{
    Wizard() { show(); }

    // The spy is initialized before the constructor's body, so it would also record a signal sent
    // while the widget is being shown.
    QSignalSpy emitted{this, &MSoftwareWizardCentralWidget::s_instrumentNameSoftware};
};

TEST(SoftwareWizard, HandsOnOnlyACheckedPackage)
{
    makeFile("binaries/A.bin", package);
    makeFile("binaries/B.bin", package.chopped(1));
    // The content is a whole package, so only the file's name can keep it off the list.
    makeFile("binaries/Notes.txt", package);
    Operator user;
    Wizard wizard;
    const QString binaries = QDir("binaries").absolutePath();
    auto& list = child<QListWidget>(wizard, "m_listWidget");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), binaries + "/B.bin");
    EXPECT_EQ(wizard.windowTitle(), "Software");

    // The test selects no row before this click; the package of the first file is handed on.
    click(wizard, "m_okPushButton");
    ASSERT_EQ(wizard.emitted.count(), 1);
    EXPECT_EQ(wizard.emitted[0][0].toString(), "Elvor");
    EXPECT_EQ(wizard.emitted[0][1].toByteArray(), image);

    // A damaged file is listed like any other and is refused only when it is chosen.
    list.setCurrentRow(1);
    user.expectMessage("File \"B.bin\" is corrupted");
    click(wizard, "m_okPushButton");
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(wizard.emitted.count(), 1);

    // The list still has the row of the removed file, so this reaches the error of opening it. The
    // double click is the second way to choose a file and must report errors as the button does.
    QFile::remove("binaries/A.bin");
    user.expectMessage("No such file or directory");
    emit list.itemDoubleClicked(list.item(0));
    EXPECT_TRUE(user.isDone());
    EXPECT_EQ(wizard.emitted.count(), 1);
}

TEST(SoftwareWizard, BrowsesAnyDirectoryWhenNoneIsListed)
{
    // No binaries directory is made here, so the wizard has nothing to list.
    QDir().mkpath("elsewhere");
    makeFile("elsewhere/Elvor.bin", package);
    Operator user;
    Wizard wizard;
    EXPECT_TRUE(child(wizard, "m_listWidget").isHidden());
    EXPECT_TRUE(child(wizard, "m_noFilesAvailableTextLabel").isVisible());

    // The answer to the dialog is registered before the click that opens it.
    user.expect<FileDialog>([](FileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList({"Software (*.bin)", "All files (*)"}));
        dialog.setDirectory(QDir("elsewhere").absolutePath());
        dialog.selectFile("Elvor.bin");
        dialog.accept();
    });
    click(wizard, "m_browsePushButton");
    ASSERT_EQ(wizard.emitted.count(), 1);
    // The signal carries the name from inside the package, which here equals the file's base name.
    EXPECT_EQ(wizard.emitted[0][0].toString(), "Elvor");
}

} // namespace
