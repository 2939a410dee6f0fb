/*
 * Checks the two layers between a message and the raw byte stream. encodeFrame() wraps a payload
 * with its digest and a closing delimiter. DelimitedBuffer cuts incoming bytes at that delimiter,
 * and decodeFrame() accepts a piece only if the digest fits. The helpers build sample frames and
 * cut them as the buffer would, so both layers are tested against the same bytes.
 */
#include "link/protocol/Frame.h"

#include "core/Constants.h"
#include "link/protocol/DelimitedBuffer.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Tasks.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace {

// The count 1F is 31, the length of the text that follows it.
const QByteArray delimiterField = hex("0000001F") + "ServerSide::Property::Delimiter";

/// The frame of a CancelTask with identifier 4, spelt out.
const QByteArray cancelFrame = hex("00000009 C0 00000004 00000004") + hex("00000020") +
                               hex("CBD0F731A8BEEA282FD9B2CEC57373D0AA643C8BF6DECEF4F41B28A8A55D5269") +
                               delimiterField;

QByteArray reportFrame(int identifier)
{
    ErrorReport report(identifier, "x");
    return encodeFrame(report);
}

/// What the receiving side hands to decodeFrame(): a frame without its delimiter text.
QByteArray cut(const QByteArray& frame)
{
    // Only the text is removed. The 4 bytes of its count stay at the end, so the 84 bytes of
    // cancelFrame become 53, and decodeFrame() has to accept that remainder.
    return frame.left(frame.size() - propertyDelimiter.size());
}

std::unique_ptr<Report> decodeReport(const Payload& payload)
{
    // A report is made only for the types listed here, so a new kind of report must be added for
    // its code to decode.
    return decodeMessage<Report, CancelReport, CommandReport, EriReport, ErrorReport, FindReport, HubsReport,
                         InitializeReport, LabReport, ResistanceReport, SensorsReport, SettingsReport,
                         SpReport, HiddenReport>(payload);
}

} // namespace

TEST(Frame, IsPayloadDigestAndDelimiterAsByteArrays)
{
    CancelTask task;
    task.setIdentifier(4);
    const QByteArray frame = encodeFrame(task);
    EXPECT_EQ(frame, cancelFrame);
    // 4 + 9 for the payload, 4 + 32 for the digest and 4 + 31 for the delimiter. The 9 are one
    // type byte, a 4-byte count and the 4-byte identifier.
    EXPECT_EQ(frame.size(), 84);
}

TEST(Frame, DecodesOnlyWhenTheDigestMatches)
{
    const std::optional<Payload> payload = decodeFrame(cut(cancelFrame));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->type, MessageType::Cancel);
    EXPECT_EQ(payload->body, hex("00000004"));

    QByteArray altered = cut(cancelFrame);
    // The digest takes the bytes 17 to 48, so this flips one bit inside it.
    altered[20] = char(altered[20] ^ 1);
    EXPECT_FALSE(decodeFrame(altered));
    QByteArray alteredPayload = cut(cancelFrame);
    // Byte 8 is the last of the body's count, within the payload: the digest is left as it was and
    // no longer fits.
    alteredPayload[8] = 5;
    EXPECT_FALSE(decodeFrame(alteredPayload));
    EXPECT_FALSE(decodeFrame(hex("000000")));
    EXPECT_FALSE(decodeFrame({}));
}

TEST(Frame, TheTypeByteIsUnsignedAndOnlyKnownCodesBecomeReports)
{
    for (int code : {191, 205, 0, 255})
        EXPECT_EQ(decodeReport({MessageType(code), hex("00000007 00000000")}), nullptr) << code;
    for (int code = 192; code <= 204; ++code) {
        // The body holds the identifier 7 and an empty list of records. Reports with further
        // fields find nothing more to read and must still be made.
        const std::unique_ptr<Report> report = decodeReport({MessageType(code), hex("00000007 00000000")});
        ASSERT_NE(report, nullptr) << code;
        EXPECT_EQ(int(report->type()), code);
        EXPECT_EQ(report->identifier(), 7);
    }
}

TEST(DelimitedBuffer, HandsOnWholePiecesInOrderHoweverTheBytesCome)
{
    const QByteArray two = reportFrame(1) + reportFrame(2);
    DelimitedBuffer atOnce(propertyDelimiter);
    EXPECT_EQ(atOnce.append(two), (QByteArrayList{cut(reportFrame(1)), cut(reportFrame(2))}));

    DelimitedBuffer byteByByte(propertyDelimiter);
    QByteArrayList pieces;
    for (int i = 0; i < two.size(); ++i) {
        pieces += byteByByte.append(two.mid(i, 1));
        const int received = i + 1;
        // Each step allows no piece until the first frame is whole, one from then on, and two at
        // the very last byte. A piece handed on early or late fails at that byte.
        EXPECT_EQ(pieces.size(), int(received >= reportFrame(1).size()) + int(received == two.size()));
    }
    EXPECT_EQ(pieces, (QByteArrayList{cut(reportFrame(1)), cut(reportFrame(2))}));
}

TEST(DelimitedBuffer, KeepsTheBytesAfterTheLastDelimiterForTheNextPiece)
{
    DelimitedBuffer buffer(propertyDelimiter);
    const QByteArray frame = reportFrame(3);
    EXPECT_EQ(buffer.append(frame + frame.left(10)), QByteArrayList{cut(frame)});
    // The 10 bytes kept from the call before and the rest given now make one whole frame.
    EXPECT_EQ(buffer.append(frame.mid(10)), QByteArrayList{cut(frame)});
    buffer.append(frame.left(10));
    // Without this the 10 bytes would stand in front of the next frame and its piece would not
    // match.
    buffer.clear();
    EXPECT_EQ(buffer.append(frame), QByteArrayList{cut(frame)}) << "cleared bytes spoil nothing";
}

TEST(DelimitedBuffer, CutsAtTheFirstDelimiterEvenInsideAPayload)
{
    // Such a payload cannot be carried: both halves fail their digest.
    CommandTask task;
    // The command is the delimiter text itself, so the encoded frame contains it twice, first
    // within the payload.
    task.setCommand(propertyDelimiter);
    const QByteArrayList pieces = DelimitedBuffer(propertyDelimiter).append(encodeFrame(task));
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_FALSE(decodeFrame(pieces[0]));
    EXPECT_FALSE(decodeFrame(pieces[1]));
}

TEST(DelimitedBuffer, IsOverfullPast64MiBWithoutADelimiter)
{
    DelimitedBuffer buffer(propertyDelimiter);
    const QByteArray mebibyte(1 << 20, 'x');
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE(buffer.append(mebibyte).isEmpty());
    EXPECT_EQ(DelimitedBuffer::capacity, 64 << 20);
    EXPECT_FALSE(buffer.isOverfull()) << "exactly the capacity is still waited for";
    // The 64 pieces make 67108864 bytes, and this one byte more crosses the limit.
    buffer.append("x");
    EXPECT_TRUE(buffer.isOverfull());
    buffer.clear();
    EXPECT_FALSE(buffer.isOverfull());
}
