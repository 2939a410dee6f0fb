/*
 * Takes a software package through the update screens to an upload server on the loopback address
 * and compares what arrives with what was sent. The package file is written before the update
 * button is pressed, then the way leads over the wizard to the upload screen. The second test
 * stops there and looks at the keyboard focus alone.
 */
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "upload/UploadServer.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {

/// The help page of the current screen, which begins with this heading.
void expectHelp(Operator& user, const QString& heading)
{
    // The heading is captured by value because the handler runs later, when the dialog opens. The
    // line breaks around it demand a line of its own, so the word inside a sentence does not
    // count.
    user.expect<HelpDialog>([heading](HelpDialog& dialog) {
        EXPECT_TRUE(child<QTextBrowser>(dialog).toPlainText().contains("\n" + heading + "\n"));
        dialog.reject();
    });
}

} // namespace

using UpdateJourney = Journey;

TEST_F(UpdateJourney, APackageArrivesIntactAndItsProgressShows)
{
    // Bytes that do not compress, so that the block goes out in many pieces.
    QByteArray software(16 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator bytes(7);
    // Fills whole 32-bit words, 4194304 of them. The size must stay a multiple of 4, or the last
    // bytes would remain uninitialized.
    bytes.fillRange(reinterpret_cast<quint32*>(software.data()), software.size() / 4);
    // The digest covers the software alone, without the count in front of it.
    const QByteArray digest = QCryptographicHash::hash(software, QCryptographicHash::Md5);
    makeFile("binaries/Elvor 7.4.bin", countBytes(quint32(software.size())) + software +
                                           countBytes(quint32(digest.size())) + digest +
                                           stringBytes("Elvor"));
    UploadServer instrument{QHostAddress(loopbackAddress())};
    ASSERT_TRUE(instrument.listen());
    // The spy is attached before the upload starts, so the signal cannot be missed.
    QSignalSpy installed(&instrument, &UploadServer::s_installed);

    press("m_updatePushButton");
    ASSERT_EQ(screenName(), "MSoftwareWizardCentralWidget");
    // A QPointer turns null when the wizard is deleted, which the last check relies on.
    const QPointer<QWidget> wizard = &screen();
    expectHelp(user, "Software");
    press("m_helpToolButton");
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "MUpdateCentralWidget");
    EXPECT_EQ(window.windowTitle(), "Update");

    expectHelp(user, "Update");
    press("m_helpToolButton");
    EXPECT_TRUE(user.isDone());
    enter(screen(), "m_ipAddressLineEdit", loopbackAddress());
    press("m_updatePushButton");
    ASSERT_TRUE(waitUntil([&] { return installed.count() == 1; }));
    EXPECT_EQ(installed[0][0].toString(), "Elvor");
    EXPECT_EQ(installed[0][1].toByteArray(), software);
    const auto& status = child<QLabel>(screen(), "m_statusLabel");
    // The server's signal says nothing about when this screen learns of the end, so the text is
    // awaited separately. 16777216 is 16 * 1024 * 1024.
    EXPECT_TRUE(waitUntil([&] { return status.text() == "Software for Elvor installed, 16777216 bytes"; }));
    settle();
    screenshot(screen());

    goBack();
    EXPECT_EQ(screenName(), "WelcomeCentralWidget");
    settle();
    EXPECT_TRUE(wizard.isNull()) << "the wizard goes with the upload screen";
}

// Four bytes of software and their 16-byte digest are enough here, as nothing is uploaded.
TEST_F(UpdateJourney, TheUpdateScreenTakesTheTypedAddressWhenItComes)
{
    // With the focus on a preset button, Space would send the software to that button's address. Only the
    // focus is asked here: no key goes to the screen.
    makeFile("binaries/Elvor 7.4.bin", countBytes(4) + QByteArray("soft") + countBytes(16) +
                                           QCryptographicHash::hash("soft", QCryptographicHash::Md5) +
                                           stringBytes("Elvor"));
    press("m_updatePushButton");
    ASSERT_EQ(screenName(), "MSoftwareWizardCentralWidget");
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "MUpdateCentralWidget");
    // Qt reports a focus widget only while a window of the program is active, so the window is
    // activated and awaited first.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), &child(screen(), "m_ipAddressLineEdit"));
}
