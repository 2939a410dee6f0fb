// A simulated instrument on a loopback address, to try the program without one:
//
//   ombrel-simulator [--address 127.0.0.1] [--model Dunel] [--spacing 1] [--ground 50,4,500] [--fast]
//                    [--damage [sp:]missing-channel|no-current|few-pulses]...

#include "link/protocol/Sockets.h"
#include "simulator/Simulator.h"
#include "simulator/upload/UploadServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Prints to standard error and returns the exit status 2, so that main can end with "return
// fail(...)" at a bad argument or a failed listen.
int fail(const QString& message)
{
    std::fprintf(stderr, "ombrel-simulator: %s\n", qUtf8Printable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated instrument on a loopback address."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Loopback address to listen on."),
                                     QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Instrument model."),
                                   QStringLiteral("NAME"), QStringLiteral("Dunel"));
    const QCommandLineOption spacing(QStringLiteral("spacing"),
                                     QStringLiteral("Metres between neighbouring electrodes."),
                                     QStringLiteral("METRES"), QStringLiteral("1"));
    const QCommandLineOption ground(QStringLiteral("ground"),
                                    QStringLiteral("RHO for a uniform ground, or RHO1,THICKNESS,RHO2 for two "
                                                   "layers (Ohm m, m, Ohm m)."),
                                    QStringLiteral("GROUND"), QStringLiteral("50,4,500"));
    const QCommandLineOption fast(QStringLiteral("fast"), QStringLiteral("Answer at once."));
    const QCommandLineOption damage(
        QStringLiteral("damage"),
        QStringLiteral("Answer the next measurement with a damaged reply: missing-channel, no-current or "
                       "few-pulses; sp:missing-channel for the next self-potential measurement. May be "
                       "repeated, one reply each."),
        QStringLiteral("DAMAGE"));
    parser.addOptions({address, model, spacing, ground, fast, damage});
    // Ends the process itself on --help or an unknown option, so the code below sees only known
    // options; their values are still unchecked text.
    parser.process(application);

    SimulatorOptions options;
    options.model = parser.value(model);
    options.fast = parser.isSet(fast);
    bool spacingOk = false;
    options.spacing = parser.value(spacing).toDouble(&spacingOk);
    if (!spacingOk || !(options.spacing > 0))
        return fail(QStringLiteral("the spacing must be a positive number of metres"));
    // With the default 50,4,500 this is 50 Ohm m down to 4 m and 500 Ohm m below.
    const std::optional<Ground> parsedGround = Ground::parse(parser.value(ground));
    if (!parsedGround)
        return fail(QStringLiteral("the ground is RHO or RHO1,THICKNESS,RHO2, all positive"));
    options.ground = *parsedGround;

    const std::unique_ptr<Simulator> simulator = Simulator::create(options);
    if (!simulator)
        return fail(QStringLiteral("no model is named \"%1\"").arg(options.model));
    // Failures are ordered before listening starts, so they are in place for the first client.
    // "sp:missing-channel" loses its prefix and is ordered for Sp; "missing-channel" alone goes to
    // Eri. "sp:no-current" is refused, because with the prefix only MissingChannel is accepted.
    // The message quotes the argument as given, prefix included.
    for (const QString& given : parser.values(damage)) {
        QString name = given;
        const QString spPrefix = QStringLiteral("sp:");
        const bool sp = name.startsWith(spPrefix);
        if (sp)
            name.remove(0, spPrefix.size());
        const std::optional<Failure> failure = damagedReplyFailure(name);
        if (!failure || (sp && *failure != Failure::MissingChannel))
            return fail(QStringLiteral("no damaged reply is named \"%1\"").arg(given));
        simulator->orderFailure(*failure, sp ? MessageType::Sp : MessageType::Eri);
    }
    const QHostAddress host(parser.value(address));
    if (!simulator->listen(host))
        return fail(simulator->errorString());
    UploadServer upload(host);
    if (!upload.listen())
        return fail(QStringLiteral("the software upload port %1 is taken").arg(UploadServer::uploadPort));
    // Printed only once the simulator and the upload server are listening, so a script can wait
    // for this line before it connects.
    std::printf("ombrel-simulator: %s listening on %s, ports %d, %d and %d\n", qUtf8Printable(options.model),
                qUtf8Printable(host.toString()), informationPort, commandPort, UploadServer::uploadPort);
    // Standard output to a pipe or file is usually buffered in blocks; without the flush the line
    // could stay unseen while the event loop runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
