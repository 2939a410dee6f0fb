/*
 * Plays an upload between the real update screen and an UploadServer standing in for the
 * instrument, both in this process. The screen sends the block over TCP and shows the progress
 * that comes back as UDP datagrams. Both sides need the event loop, so the tests wait with
 * waitUntil instead of blocking. Failures are answered through Operator, whose expectations are
 * set before the click that causes them. The service is also tested without the screen, with
 * damaged blocks from a plain socket.
 */
#include "core/SettingsStore.h"
#include "support/Operator.h"
#include "support/Sandbox.h"
#include "update/MUpdateCentralWidget.h"
#include "upload/UploadServer.h"
#include "widgets/dialogs/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

const QStringList controls = {"m_wifiPushButton", "m_ethernetPushButton", "m_ipAddressLineEdit",
                              "m_helpToolButton", "m_updatePushButton"};

/// An address where no other test process listens, and where nothing listens until a test says so.
const QString instrumentAddress = loopbackAddress();

struct UpdateScreen : MUpdateCentralWidget
{
    UpdateScreen()
        : MUpdateCentralWidget("Elvor", "software image")
    {
        show();
    }

    QString status() const { return child<QLabel>(*this, "m_statusLabel").text(); }

    /// Whether every control that starts a transfer can be used.
    bool isReady() const
    {
        // Not the opposite of isIdle(): with some controls enabled and others disabled both are
        // false, so each test proves the state of all five.
        return std::all_of(controls.cbegin(), controls.cend(),
                           [this](const QString& name) { return child(*this, name).isEnabled(); });
    }

    bool isIdle() const
    {
        return std::none_of(controls.cbegin(), controls.cend(),
                            [this](const QString& name) { return child(*this, name).isEnabled(); });
    }

    void upload()
    {
        // The address is entered anew each time, replacing what a former attempt left in the
        // field.
        enter(*this, "m_ipAddressLineEdit", instrumentAddress);
        click(*this, "m_updatePushButton");
    }
};

struct Instrument : UploadServer
{
    Instrument()
        : UploadServer(QHostAddress(instrumentAddress))
    {
        // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(listen());
    }

    QSignalSpy installed{this, &UploadServer::s_installed};
};

TEST(Upload, SendsTheBlockAndShowsTheInstrumentsProgress)
{
    Instrument instrument;
    UpdateScreen screen;
    screen.upload();
    // Checked before any wait, so the click itself must disable the controls; otherwise a second
    // click could start another transfer.
    EXPECT_TRUE(screen.isIdle());
    ASSERT_TRUE(waitUntil([&] { return instrument.installed.count() == 1; }));
    EXPECT_EQ(instrument.installed[0][0].toString(), "Elvor");
    EXPECT_EQ(instrument.installed[0][1].toByteArray(), "software image");
    // The 14 bytes are the length of "software image", not of the compressed block.
    ASSERT_TRUE(waitUntil([&] { return screen.status() == "Software for Elvor installed, 14 bytes"; }));
    EXPECT_TRUE(screen.isIdle()) << "one package is sent once";

    // Only the text before a zero byte counts, and markup is shown as it stands.
    instrument.report(QByteArray("<b>Step</b> 2\0garbage", 22));
    // The report was 22 bytes: 13 of text, the zero, 7 of "garbage" and the literal's closing
    // zero. The size was given because QByteArray would otherwise stop at the first zero and the
    // case would test nothing.
    ASSERT_TRUE(waitUntil([&] { return screen.status() == "<b>Step</b> 2"; }));
    EXPECT_EQ(child<QLabel>(screen, "m_statusLabel").textFormat(), Qt::PlainText);
}

TEST(Upload, ALongReportStaysWithinTheSmallestScreen)
{
    Instrument instrument;
    UpdateScreen screen;
    screen.upload();
    ASSERT_TRUE(waitUntil([&] { return screen.status().startsWith("Software for Elvor"); }));
    // The loop builds 567 characters on one line: 9 parts of 23 and 15 of 24.
    QByteArray report;
    for (int block = 1; block <= 24; ++block)
        report += "block " + QByteArray::number(block) + " of 24 written; ";
    instrument.report(report);
    ASSERT_TRUE(waitUntil([&] { return screen.status() == QString::fromLatin1(report); }));
    settle();
    // A label that does not wrap would pass the width of its text on to the window's minimum.
    EXPECT_LE(screen.minimumSizeHint().width(), 1024) << "the buttons stay on a 1024 pixel wide screen";
    screen.resize(1024, 600);
    screenshot(screen);
}

TEST(Upload, ShowsNoDatagramFromAnotherSender)
{
    Instrument instrument;
    UpdateScreen screen;
    screen.upload();
    ASSERT_TRUE(waitUntil([&] { return screen.status().startsWith("Software for Elvor"); }));
    // The spy watches the screen's own socket. Without waiting for the datagram to arrive, an
    // unchanged status could merely mean that it was still on its way.
    QSignalSpy arrived(screen.findChild<QUdpSocket*>(), &QUdpSocket::readyRead);

    instrument.setReportSource(QHostAddress::LocalHost);
    instrument.report("Install something else");
    ASSERT_TRUE(arrived.wait());
    EXPECT_TRUE(screen.status().startsWith("Software for Elvor"));
}

TEST(Upload, AfterAFailureTheOperatorCanTryAgain)
{
    Operator user;
    {
        UpdateScreen screen;
        // Nothing listens on the address yet, so the connection is refused.
        user.expectMessage("Connection refused");
        screen.upload();
        ASSERT_TRUE(waitUntil([&] { return user.isDone(); }));
        EXPECT_TRUE(screen.isReady());

        // The server starts only now, so the same screen meets first a refusal and then a working
        // instrument.
        Instrument instrument;
        // A click alone: the field must have kept the address through the failure.
        click(screen, "m_updatePushButton");
        ASSERT_TRUE(waitUntil([&] { return instrument.installed.count() == 1; }));
        EXPECT_EQ(instrument.installed[0][1].toByteArray(), "software image");
        screen.close();
    }
    // Read after the first screen is gone, so the address has to be in the store and not just in
    // the widget.
    EXPECT_EQ(SettingsStore("MUpdateCentralWidget").value("m_ipAddressLineEdit").toString(),
              instrumentAddress);
    UpdateScreen again;
    EXPECT_EQ(child<QLineEdit>(again, "m_ipAddressLineEdit").text(), instrumentAddress);
}

TEST(Upload, AfterAFailedBindTheOperatorCanTryAgain)
{
    Operator user;
    UpdateScreen screen;
    // A loopback address that no socket of this machine can leave from: the IPv4-mapped form of this
    // process's own address.
    QString shown;
    // The text is captured rather than expected, as only its difference from the message for an
    // invalid address matters here.
    user.expect<MsgBox>([&](MsgBox& box) {
        shown = box.text();
        box.accept();
    });
    enter(screen, "m_ipAddressLineEdit", "::ffff:" + instrumentAddress);
    click(screen, "m_updatePushButton");
    // No wait comes before this check: the failure must be reported within the click.
    EXPECT_TRUE(user.isDone());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, "IP address is not valid") << "the address itself is one";
    EXPECT_TRUE(screen.isReady());
    settle();
    // The socket of the failed attempt must not stay behind as a child of the screen.
    EXPECT_EQ(screen.findChild<QTcpSocket*>(), nullptr);

    Instrument instrument;
    // The plain address replaces the mapped one, and the same screen completes the upload.
    screen.upload();
    ASSERT_TRUE(waitUntil([&] { return instrument.installed.count() == 1; }));
    EXPECT_EQ(instrument.installed[0][1].toByteArray(), "software image");
}

/// What the stand-in refuses; the program never sends it.
struct DamagedBlock
{
    const char* reason;
    QByteArray block;
};

void PrintTo(const DamagedBlock& damaged, std::ostream* out)
{
    *out << damaged.reason;
}

class UploadService : public testing::TestWithParam<DamagedBlock>
{
};

TEST_P(UploadService, RefusesADamagedBlockAndSaysSo)
{
    Instrument instrument;
    QSignalSpy refused(&instrument, &UploadServer::s_refused);
    QUdpSocket progress;
    // The test takes the program's place here: this socket receives the reports, and sender
    // delivers the block.
    ASSERT_TRUE(progress.bind(QHostAddress(instrumentAddress), UploadServer::progressPort));
    QTcpSocket sender;
    sender.bind(QHostAddress(instrumentAddress));
    sender.connectToHost(instrumentAddress, UploadServer::uploadPort);
    ASSERT_TRUE(waitUntil([&] { return sender.state() == QAbstractSocket::ConnectedState; }));
    sender.write(GetParam().block);
    // Data still waiting is written before the connection closes, so the block arrives whole,
    // followed by the end of the stream.
    sender.disconnectFromHost();

    ASSERT_TRUE(waitUntil([&] { return refused.count() == 1; }));
    EXPECT_EQ(refused[0][0].toString(), GetParam().reason);
    QByteArray last;
    ASSERT_TRUE(waitUntil([&] {
        // Reports of progress may come first, so the queue is emptied and only the newest datagram
        // is kept.
        while (progress.hasPendingDatagrams())
            last = progress.receiveDatagram().data();
        return last.startsWith("Update failed");
    }));
    EXPECT_EQ(last, "Update failed: " + QByteArray(GetParam().reason));
    EXPECT_EQ(instrument.installed.count(), 0);
}

const QByteArray content =
    stringBytes("Elvor") + countBytes(2) + "AB" + countBytes(16) + hex("b86fc6b051f63d73de262d4c34e3a0a9");

// Each block passes the checks that the cases before it fail. Two bytes cannot hold the length.
// The next has a length but no stream. Then 29 in hexadecimal promises 41 bytes where the stream
// gives 40; mid(4) drops the length that qCompress put there. The added "x" is counted correctly
// but belongs to no field. The last changes the image and keeps the digest.
INSTANTIATE_TEST_SUITE_P(Blocks, UploadService,
                         testing::Values(DamagedBlock{"the block is too short", hex("0000")},
                                         DamagedBlock{"the content is not a zlib stream",
                                                      hex("00000028") + "not zlib"},
                                         DamagedBlock{"the content has another length",
                                                      hex("00000029") + qCompress(content).mid(4)},
                                         DamagedBlock{"the fields are damaged", qCompress(content + "x")},
                                         DamagedBlock{"the digest does not match the software",
                                                      qCompress(QByteArray(content).replace("AB", "AC"))}));

TEST(Upload, RefusesWhatIsNoAddress)
{
    Operator user;
    UpdateScreen screen;
    const auto& field = child<QLineEdit>(screen, "m_ipAddressLineEdit");
    // Empty text, a host name, an IPv6 address with two gaps, and the three-number form that the C
    // library would accept.
    for (const QString& text :
         {QString(), QString("instrument.local"), QString("fe80::1::2"), shortLoopbackAddress()}) {
        user.expectMessage("IP address is not valid");
        enter(screen, "m_ipAddressLineEdit", text);
        click(screen, "m_updatePushButton");
        EXPECT_TRUE(user.isDone()) << qPrintable(text);
        EXPECT_TRUE(screen.isReady());
        // No socket may exist, as the refusal has to come before any attempt to connect.
        EXPECT_EQ(screen.findChild<QTcpSocket*>(), nullptr);
        EXPECT_TRUE(field.styleSheet().contains("rgb(255, 0, 0)")) << "the field shows it is invalid";
    }
}

} // namespace
