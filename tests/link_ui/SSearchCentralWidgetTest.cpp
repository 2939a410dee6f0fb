/*
 * Drives the screen that looks for an instrument at an address the operator types. A search dials
 * the information port, gathers bytes until the reply's terminator has come, then emits s_searched
 * with what it read; a failure ends in a message instead. In both cases the controls, disabled
 * meanwhile, must come back. The fixture records each s_searched in a list, and local servers play
 * the instrument, sending whole, split, broken-off or endless replies.
 */
#include "link/ui/SSearchCentralWidget.h"

#include "core/SettingsStore.h"
#include "support/Operator.h"
#include "support/Sandbox.h"

#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr quint16 informationPort = 22539;

/// The reply of a Dunel with software 7.3 and firmware "1.2", its terminator written as a byte array.
const QByteArray reply = stringBytes("Dunel") + hex("0007 0003") + stringBytes("1.2") + hex("0000001B") +
                         "ServerSide::Info::Delimiter";

// Each test starts with the screen shown and the loopback address entered, so a click on the
// search button is enough to dial a server of the test.
class Search : public testing::Test
{
protected:
    Search()
    {
        screen.show();
        enter(screen, "m_ipAddressLineEdit", loopbackAddress());
    }

    // True only if all five controls are enabled; a single disabled one makes it false.
    bool controlsEnabled() const
    {
        for (const char* name : {"m_wifiPushButton", "m_ethernetPushButton", "m_ipAddressLineEdit",
                                 "m_helpToolButton", "m_searchPushButton"}) {
            if (!child(screen, name).isEnabled())
                return false;
        }
        return true;
    }

    struct Found
    {
        QHostAddress address;
        QString model;
        ushort major;
        ushort minor;
        QString firmware;
    };

    Operator user;
    // Members are initialised in the order they are declared, so the screen has to stand before
    // the recording, whose initialiser connects to it.
    SSearchCentralWidget screen;
    QList<Found> searched;
    QMetaObject::Connection recording =
        QObject::connect(&screen, &SSearchCentralWidget::s_searched,
                         [this](const QHostAddress& address, const QString& model, ushort major, ushort minor,
                                const QString& firmware) {
                             searched.append({address, model, major, minor, firmware});
                         });
};

} // namespace

TEST_F(Search, ReadsAReplyThatComesInPiecesOnceItsTerminatorHasCome)
{
    QTcpServer instrument;
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), informationPort));
    // The Return key in the address field must start a search just as the button does in the other
    // tests.
    QTest::keyClick(&child<QLineEdit>(screen, "m_ipAddressLineEdit"), Qt::Key_Return);
    EXPECT_FALSE(controlsEnabled()) << "no second search while one runs";
    ASSERT_TRUE(instrument.waitForNewConnection(30000));
    QTcpSocket* peer = instrument.nextPendingConnection();

    // Cuts the reply after 7 and after 27 bytes. The check at the head of the loop runs before
    // each piece, so it proves that neither the first 7 nor the first 27 bytes are taken for a
    // whole reply.
    for (const QByteArray& piece : {reply.left(7), reply.mid(7, 20), reply.mid(27)}) {
        EXPECT_TRUE(searched.isEmpty());
        peer->write(piece);
        peer->flush();
        // Lets the screen read this piece before the next is written; otherwise the pieces could
        // arrive as one.
        settle();
    }
    // Sent behind the terminator, these bytes must neither change the values read nor cause a
    // second result.
    peer->write("bytes after the reply");
    ASSERT_TRUE(waitUntil([&] { return !searched.isEmpty(); }));

    ASSERT_EQ(searched.size(), 1);
    const Found& found = searched.first();
    EXPECT_EQ(found.address, QHostAddress(loopbackAddress()));
    EXPECT_EQ(found.model, "Dunel");
    EXPECT_EQ(found.major, 7);
    EXPECT_EQ(found.minor, 3);
    EXPECT_EQ(found.firmware, "1.2");
    EXPECT_TRUE(controlsEnabled());
    EXPECT_TRUE(waitUntil([&] { return peer->state() != QAbstractSocket::ConnectedState; }))
        << "the connection ends with the reply";
}

TEST_F(Search, SaysWhyTheConnectionFailedAndIsReadyAgain)
{
    // No server listens on the information port yet, so the system refuses the connection.
    user.expectMessage("Connection refused");
    click(screen, "m_searchPushButton");
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && controlsEnabled(); }));

    QTcpServer instrument;
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), informationPort));
    user.expectMessage("The remote host closed the connection");
    click(screen, "m_searchPushButton");
    ASSERT_TRUE(instrument.waitForNewConnection(30000));
    QTcpSocket* peer = instrument.nextPendingConnection();
    peer->write(reply.left(20));
    // Qt first sends what is still waiting to be written and closes then, so the 20 bytes do go
    // out, without a terminator behind them.
    peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && controlsEnabled(); }));
    EXPECT_TRUE(searched.isEmpty());

    // The half reply of the failed search must not spoil the next one.
    click(screen, "m_searchPushButton");
    ASSERT_TRUE(instrument.waitForNewConnection(30000));
    // Were the 20 old bytes still kept, this reply would be read from the wrong place and the
    // model would not be "Dunel".
    instrument.nextPendingConnection()->write(reply);
    ASSERT_TRUE(waitUntil([&] { return !searched.isEmpty(); }));
    EXPECT_EQ(searched.first().model, "Dunel");
}

TEST_F(Search, RefusesTextThatIsNoAddressAndStillRemembersIt)
{
    const auto& field = child<QLineEdit>(screen, "m_ipAddressLineEdit");
    // The texts are an empty field, a host name, a number above 255 and a shortened loopback
    // address. The last matters because system functions may accept such a form.
    for (const QString& text :
         {QString(), QString("instrument.local"), QString("300.1.1.1"), shortLoopbackAddress()}) {
        enter(screen, "m_ipAddressLineEdit", text);
        user.expectMessage("IP address is not valid");
        click(screen, "m_searchPushButton");
        EXPECT_TRUE(user.isDone()) << qPrintable(text);
        EXPECT_TRUE(controlsEnabled());
        // The socket would be a child of the screen, so finding none shows that the text was
        // refused before any connection was begun.
        EXPECT_EQ(screen.findChild<QTcpSocket*>(), nullptr) << "nothing is dialled";
        EXPECT_TRUE(field.styleSheet().contains("rgb(255, 0, 0)")) << "the field shows it is invalid";
    }
    enter(screen, "m_ipAddressLineEdit", "1");
    EXPECT_FALSE(field.styleSheet().contains("rgb(255, 0, 0)")) << "until it is edited";
    {
        // This screen is neither shown nor searched with, and is gone at the end of the block: by
        // then the text must be in the settings, valid or not.
        SSearchCentralWidget another;
        child<QLineEdit>(another, "m_ipAddressLineEdit").setText("not yet an address");
    }
    EXPECT_EQ(SettingsStore("SSearchCentralWidget").value("m_ipAddressLineEdit").toString(),
              "not yet an address");
    SSearchCentralWidget next;
    EXPECT_EQ(child<QLineEdit>(next, "m_ipAddressLineEdit").text(), "not yet an address");
}

TEST_F(Search, TakesAnInstrumentThatNeverEndsItsReplyForNone)
{
    QTcpServer peer;
    ASSERT_TRUE(peer.listen(QHostAddress(loopbackAddress()), informationPort));
    user.expectMessage("The device at this address does not answer as an instrument");
    click(screen, "m_searchPushButton");
    ASSERT_TRUE(peer.waitForNewConnection(30000));
    QTcpSocket* socket = peer.nextPendingConnection();
    // 64 << 20 is 67108864, so the peer sends one byte more than 64 MiB, none of it a terminator.
    // The search must give up by itself, as the peer keeps the connection open.
    socket->write(QByteArray((64 << 20) + 1, 'x'));
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && controlsEnabled(); }));
    EXPECT_TRUE(searched.isEmpty());
}
