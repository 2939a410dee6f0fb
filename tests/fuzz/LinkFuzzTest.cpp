/*
 * Feeds damaged bytes to the readers of frame streams, report bodies, device replies and software
 * packages. Each test builds a valid sample, lets Mutations derive inputs from it and runs every
 * input inside guarded(), so that a crash or a hang names the input at fault. Received bytes take
 * the client's path: DelimitedBuffer cuts them into frames, decodeFrame() checks a frame,
 * decodeReport() picks the kind of report and handOn() uses it. Getting through an input without
 * harm is the main check; the counts at the end show how far the inputs got.
 */
#include "Guard.h"
#include "Mutations.h"
#include "NextSteps.h"
#include "core/Constants.h"
#include "link/protocol/Client.h"
#include "link/protocol/DelimitedBuffer.h"
#include "link/protocol/DeviceInformation.h"
#include "link/protocol/Frame.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Sockets.h"
#include "link/protocol/tasks/EriTask.h"
#include "models/Instrument.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/eri/EriReply.h"
#include "session/data/eri/SInputEriDataUnit.h"
#include "support/Bytes.h"
#include "support/Gui.h"
#include "support/Sandbox.h"
#include "update/SoftwarePackage.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// Gives null when the payload fits none of the kinds listed, which callers have to check. A kind
// missing from this list is not read by the tests, and it needs a sample in reportSamples() as
// well.
std::unique_ptr<Report> decodeReport(const Payload& payload)
{
    return decodeMessage<Report, CancelReport, CommandReport, EriReport, ErrorReport, FindReport, HubsReport,
                         InitializeReport, LabReport, ResistanceReport, SensorsReport, SettingsReport,
                         SpReport, HiddenReport>(payload);
}

/// A report of every kind, each with something in its fields.
std::vector<std::unique_ptr<Report>> reportSamples()
{
    std::vector<std::unique_ptr<Report>> reports;
    EriTask task;
    task.setAb({Electrode(0, 1), Electrode(0, 4)});
    // The keys 0 and 2 leave a gap on purpose of coverage. handOn() describes the same keys and
    // electrodes, so an undamaged reply matches its input.
    task.setCmn({{0, {Electrode(0, 2), Electrode(0, 3)}}, {2, {Electrode(0, 3), Electrode(0, 4)}}});
    reports.push_back(std::make_unique<EriReport>(replyTo(task)));
    reports.push_back(std::make_unique<ErrorReport>(7, "Hub 2 does not answer"));
    reports.push_back(std::make_unique<CancelReport>());
    auto command = std::make_unique<CommandReport>();
    reports.push_back(std::move(command));
    auto find = std::make_unique<FindReport>();
    // One device with a status filled in and one with the default status, so that both forms are
    // in the sample.
    find->setDevices({{"hub 1", DeviceStatus(true, 0x0104)}, {"hub 2", DeviceStatus()}});
    reports.push_back(std::move(find));
    reports.push_back(std::make_unique<HubsReport>());
    reports.push_back(std::make_unique<InitializeReport>());
    auto lab = std::make_unique<LabReport>();
    reports.push_back(std::move(lab));
    reports.push_back(std::make_unique<ResistanceReport>());
    auto sensors = std::make_unique<SensorsReport>();
    Sensors hub;
    hub.setAvailable({1, 2, 3});
    hub.setExternalSupplyVoltage(12.5F);
    hub.setCircuitBreaker(true);
    sensors->setSensors({{0, hub}, {1, hub}});
    reports.push_back(std::move(sensors));
    reports.push_back(std::make_unique<SettingsReport>());
    auto sp = std::make_unique<SpReport>();
    sp->setChannelsInputVoltageSamples({{0, {1, 2, 3}}, {1, {4, 5}}});
    reports.push_back(std::move(sp));
    reports.push_back(std::make_unique<HiddenReport>());
    // Done last and for all, so that the reports left at their defaults above also carry some
    // content to damage.
    for (auto& report : reports)
        report->setRecords({"started", "measured"});
    return reports;
}

/// A frame around any payload, with its correct digest: what reaches the report readers.
QByteArray frameOf(const QByteArray& payload)
{
    // The digest is computed from the payload as given, damaged or not. With the digest of the
    // undamaged payload, the frame would be refused before any report reader saw its body.
    return toImage(payload, QCryptographicHash::hash(payload, QCryptographicHash::Sha256), propertyDelimiter);
}

/// What the client does with a received report: every kind is handed on; a measurement becomes results.
void handOn(const Report& report)
{
    // The result is of no interest; writing a report that was read from damaged bytes just has to
    // work.
    static_cast<void>(report.serialize());
    // This test also makes the cast to EriReport below valid.
    if (report.type() != MessageType::Eri)
        return;
    SEriDataInfo info;
    // Four electrodes of hub 0 in a row, one unit apart, covering those that the input below
    // refers to. A damaged report may name others.
    info.setHubsElectrodesPositions({{0, {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {2, 0, 0}}, {4, {3, 0, 0}}}}});
    SInputEriDataUnit input;
    input.setAbx({Electrode(0, 1), Electrode(0, 4)});
    input.setCgmnx(
        {{0, {1, {Electrode(0, 2), Electrode(0, 3)}}}, {2, {1, {Electrode(0, 3), Electrode(0, 4)}}}});
    const SOutputEriDataUnit output = outputEriDataUnit(
        static_cast<const EriReport&>(report),
        [&](const SProcessedOutputEriDataUnit& processed) {
            return SCalculatedOutputEriDataUnit(info, input, processed);
        },
        QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    static_cast<void>(output);
}

/// The identifiers of the frames that follow each damaged stream; no sample uses them.
constexpr int sentinelBase = 1 << 24;

/// Cuts a received stream into frames as the client does, in pieces of a random size.
int receive(DelimitedBuffer& buffer, const QByteArray& stream, Mutations& mutations)
{
    // Counts the reports read, not the frames cut: refused frames and unknown kinds are left out.
    int reports = 0;
    for (int at = 0; at < stream.size();) {
        // Adding 1 keeps a piece from being empty, which would leave `at` where it is and never
        // end the loop. The last piece may reach past the end; mid() then returns what is left.
        const int piece = 1 + int(mutations.below(200));
        // A frame can be spread over several pieces. The buffer keeps the unfinished part between
        // calls, so one buffer has to serve the whole stream.
        for (const QByteArray& frame : buffer.append(stream.mid(at, piece))) {
            const std::optional<Payload> payload = decodeFrame(frame);
            // A refused frame is skipped and not the end of the stream: the frames after it are
            // still read.
            if (!payload)
                continue;
            if (const std::unique_ptr<Report> report = decodeReport(*payload)) {
                handOn(*report);
                ++reports;
            }
        }
        at += piece;
    }
    return reports;
}

} // namespace

TEST(Fuzz, DamagedFrameStreamsAreCutAndTheirReportsReadWithoutHarm)
{
    QByteArray stream;
    for (const auto& report : reportSamples())
        stream += encodeFrame(*report);
    Mutations mutations("frame stream", stream);
    int reports = 0;
    const int visited = mutations.visit([&](const QByteArray& input, const QString& label) {
        guarded(label, [&] {
            // A new buffer for each input, so that the unfinished end of one stream cannot spill
            // into the next.
            DelimitedBuffer buffer(propertyDelimiter);
            reports += receive(buffer, input, mutations);
        });
    });
    std::printf("frame stream: %d inputs, %d reports\n", visited, reports);
    // Without a single report, the damage would have stopped at the frames and the report readers
    // would not have been tried.
    EXPECT_GT(reports, 0);
}

TEST(Fuzz, TheClientSurvivesDamagedStreamsAndReadsTheNextWholeFrame)
{
    // The client warns of every frame whose digest does not match: thousands here.
    const QtMessageHandler former =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Holds no object, only a deleter, which a shared_ptr runs even for a null pointer. The former
    // handler therefore returns on every way out, a failed assertion included, and only after the
    // client declared below is gone.
    const std::shared_ptr<void> restore(nullptr, [former](void*) { qInstallMessageHandler(former); });
    QTcpServer instrument;
    // The server listens before the client connects, since there would be nothing to connect to
    // otherwise.
    ASSERT_TRUE(instrument.listen(QHostAddress(loopbackAddress()), commandPort));
    Client client(Instrument::create(dunelModelName), QHostAddress(loopbackAddress()));
    QList<int> sentinels;
    int reports = 0;
    QObject::connect(&client, &Client::s_report, [&](const Report* report) {
        ++reports;
        handOn(*report);
        // Both the kind and the identifier must match, so the error report among the samples, with
        // its small number, is not taken for a sentinel.
        if (report->type() == MessageType::Error && report->identifier() >= sentinelBase)
            sentinels << report->identifier();
    });
    client.connectToHost();
    ASSERT_TRUE(instrument.waitForNewConnection(30000));
    QTcpSocket* peer = instrument.nextPendingConnection();

    QByteArray stream;
    for (const auto& report : reportSamples())
        stream += encodeFrame(*report);
    int sentinel = sentinelBase;
    const int visited =
        Mutations("client stream", stream).visit([&](const QByteArray& input, const QString& label) {
            guarded(label, [&] {
                // Whatever came before, the frame after the next delimiter is read.
                ++sentinel;
                // The delimiter in front closes whatever the damaged input left open. Without it,
                // the sentinel's frame would be joined to that remainder and lost with it.
                peer->write(input + propertyDelimiter + encodeFrame(ErrorReport(sentinel, "next")));
                // Each input has its own number, so a late sentinel of an earlier input cannot end
                // this wait. A failure here leaves only this function; the count below then falls
                // short.
                ASSERT_TRUE(waitUntil([&] { return sentinels.contains(sentinel); })) << qPrintable(label);
            });
        });
    std::printf("client stream: %d inputs, %d reports\n", visited, reports);
    // One sentinel per input, none lost and none doubled.
    EXPECT_EQ(sentinels.size(), visited);
}

TEST(Fuzz, EveryReportReadsAnyBodyWithoutHarm)
{
    int visited = 0;
    for (const auto& sample : reportSamples()) {
        const QByteArray payload = toImage(sample->type(), sample->serialize());
        const QString name = QStringLiteral("report %1").arg(int(sample->type()));
        visited +=
            Mutations(name, sample->serialize()).visit([&](const QByteArray& body, const QString& label) {
                guarded(label, [&] {
                    // Through the whole receiving path, with a correct digest, so that the body is read.
                    DelimitedBuffer buffer(propertyDelimiter);
                    // Only the body is damaged. The type in front of it stays whole, so the input
                    // reaches the reader of the intended kind.
                    const QByteArrayList frames = buffer.append(frameOf(toImage(sample->type(), body)));
                    // Whatever bytes the body holds, they must not cut the frame in two.
                    ASSERT_EQ(frames.size(), 1) << qPrintable(label);
                    const std::optional<Payload> payload = decodeFrame(frames.first());
                    ASSERT_TRUE(payload) << qPrintable(label);
                    std::unique_ptr<Report> report = decodeReport(*payload);
                    ASSERT_NE(report, nullptr) << qPrintable(label);
                    handOn(*report);
                    // What a report reads, it writes again and reads the same; sets may change their order.
                    const QByteArray again = report->serialize();
                    const std::unique_ptr<Report> copy = decodeReport({sample->type(), again});
                    EXPECT_EQ(copy->serialize().size(), again.size()) << qPrintable(label);
                    // Clearing has to cope with fields read from damaged bytes too.
                    report->clear();
                });
            });
    }
    std::printf("report bodies: %d inputs\n", visited);
}

TEST(Fuzz, DeviceRepliesAreReadWhateverTheyHold)
{
    const DeviceInformation sample{dunelModelName, 2, 7, "fw 1.4"};
    int replies = 0;
    const int visited =
        Mutations("device reply", sample.encode()).visit([&](const QByteArray& input, const QString& label) {
            guarded(label, [&] {
                // As the search screen reads it: the first piece before the delimiter.
                DelimitedBuffer buffer(infoDelimiter);
                const QByteArrayList pieces = buffer.append(input);
                // Without a delimiter there is no complete reply yet. That is a regular outcome,
                // not a failure, and is left out of the count.
                if (pieces.isEmpty())
                    return;
                ++replies;
                const DeviceInformation information = DeviceInformation::decode(pieces.first());
                // Whatever was decoded must also be fit to be encoded again.
                static_cast<void>(information.encode());
            });
        });
    std::printf("device reply: %d inputs, %d replies\n", visited, replies);
}

TEST(Fuzz, SoftwarePackagesAreRefusedOrMadeIntoUploads)
{
    const QByteArray image(200, 'S');
    const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Md5);
    // The image, its MD5 digest and the name of the instrument, in this order, make a package that
    // can be loaded.
    const QByteArray sample = toImage(image, digest, elvorModelName);
    const QString path = QStringLiteral("binaries/Fuzz.bin");
    int loaded = 0;
    const int visited =
        Mutations("package", sample).visit([&](const QByteArray& input, const QString& label) {
            guarded(label, [&] {
                // The same file is written anew for every input, so no input sees the bytes of
                // another.
                makeFile(path, input);
                // Recognisable values: when a package is refused, both must still be there, which
                // shows that read() does not leave a half-filled result.
                SoftwarePackage package{"Untouched", "untouched"};
                if (!SoftwarePackage::read(path, package)) {
                    EXPECT_EQ(package.instrumentName, "Untouched") << qPrintable(label);
                    EXPECT_EQ(package.software, "untouched") << qPrintable(label);
                    // Ends the work on this input only; the next one follows.
                    return;
                }
                ++loaded;
                EXPECT_EQ(QCryptographicHash::hash(package.software, QCryptographicHash::Md5).size(), 16);
                EXPECT_GT(package.uploadBlock().size(), 4) << qPrintable(label);
            });
        });
    std::printf("package: %d inputs, %d loaded\n", visited, loaded);
    // At least one input has to load, or the way from a package to an upload would not have been
    // tried.
    EXPECT_GT(loaded, 0);
}
