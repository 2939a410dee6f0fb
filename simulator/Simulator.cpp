/*
 * Serves a simulated instrument over two TCP servers, one that sends device information and one
 * for commands, and keeps the failures that a test orders in advance. create() builds the
 * instrument first, the constructor wires both servers, and nothing is reachable until listen()
 * succeeds. Each command client gets its own CommandConnection, which as a friend can reach the
 * shared instrument and the queue behind takeFailure(). The free functions alter a finished report
 * in place, so a damaged reply still starts from a properly computed one.
 */
#include "simulator/Simulator.h"

#include "link/protocol/DeviceInformation.h"
#include "link/protocol/Reports.h"
#include "link/protocol/Sockets.h"
#include "simulator/CommandConnection.h"

#include <QTcpServer>
#include <QTcpSocket>

const QString Simulator::orderedErrorText =
    QStringLiteral("The instrument failed the task\nThe failure was ordered\nRepeat the task");

namespace {

// The version of the controlling software that the simulator reports.
constexpr quint16 softwareMajorVersion = 7;
constexpr quint16 softwareMinorVersion = 3;

/// Only the first `count` pulses or pauses of a list.
template <class List>
void keepFirst(List& list, int count)
{
    // The guard keeps begin() + count within the list: with 1 entry and a count of 2 the iterator
    // would pass the end, so shorter lists stay whole.
    if (list.size() > count)
        list.erase(list.begin() + count, list.end());
}

void damageEri(EriReport& report, Failure failure)
{
    // All eight sample sets are copied out, changed as the failure demands and written back
    // together at the end; the default case returns before that and leaves the report untouched.
    ChannelSampleStacks pulses = report.channelsInputVoltagePulseSamples();
    ChannelSampleStacks pauses = report.channelsInputVoltagePauseSamples();
    SampleStacks currentPulses = report.outputCurrentPulseSamples();
    SampleStacks currentPauses = report.outputCurrentPauseSamples();
    SampleStacks voltagePulses = report.outputVoltagePulseSamples();
    SampleStacks voltagePauses = report.outputVoltagePauseSamples();
    TimeStamps pulseStamps = report.pulseSamplesBeginningsTimeStamps();
    TimeStamps pauseStamps = report.pauseSamplesBeginningsTimeStamps();
    switch (failure) {
    case Failure::MissingChannel:
        // lastKey() needs a non-empty map. The channel leaves pulses and pauses alike, so with
        // channels 1 to 4 both maps end at 3.
        if (!pulses.isEmpty()) {
            const quint8 highest = pulses.lastKey();
            pulses.remove(highest);
            pauses.remove(highest);
        }
        break;
    case Failure::NoCurrent:
        for (SampleStacks* stacks : {&currentPulses, &currentPauses}) {
            // Only the values become 0; the number of stacks and of samples in each stays, so the
            // report keeps its shape.
            for (QVector<float>& samples : *stacks)
                samples.fill(0);
        }
        break;
    // Time stamps, output stacks and every channel's stacks are cut to the same length, so that
    // index i still means the same pulse everywhere: 5 pulses on 3 channels become 2 stamps and 2
    // stacks per channel.
    case Failure::FewPulses: {
        constexpr int kept = 2;
        keepFirst(pulseStamps, kept);
        keepFirst(pauseStamps, kept);
        for (SampleStacks* stacks : {&currentPulses, &currentPauses, &voltagePulses, &voltagePauses})
            keepFirst(*stacks, kept);
        for (ChannelSampleStacks* channels : {&pulses, &pauses}) {
            for (SampleStacks& stacks : *channels)
                keepFirst(stacks, kept);
        }
        break;
    }
    default:
        return;
    }
    report.setChannelsInputVoltagePulseSamples(pulses);
    report.setChannelsInputVoltagePauseSamples(pauses);
    report.setOutputCurrentPulseSamples(currentPulses);
    report.setOutputCurrentPauseSamples(currentPauses);
    report.setOutputVoltagePulseSamples(voltagePulses);
    report.setOutputVoltagePauseSamples(voltagePauses);
    report.setPulseSamplesBeginningsTimeStamps(pulseStamps);
    report.setPauseSamplesBeginningsTimeStamps(pauseStamps);
}

} // namespace

void damageReply(Report& report, Failure failure)
{
    // The type check is what makes the static_cast valid.
    if (report.type() == EriReport::staticType)
        return damageEri(static_cast<EriReport&>(report), failure);
    if (report.type() == SpReport::staticType && failure == Failure::MissingChannel) {
        auto& sp = static_cast<SpReport&>(report);
        ChannelSamples channels = sp.channelsInputVoltageSamples();
        if (!channels.isEmpty())
            channels.remove(channels.lastKey());
        sp.setChannelsInputVoltageSamples(channels);
    }
}

std::optional<Failure> damagedReplyFailure(const QString& name)
{
    static const QMap<QString, Failure> names{{QStringLiteral("missing-channel"), Failure::MissingChannel},
                                              {QStringLiteral("no-current"), Failure::NoCurrent},
                                              {QStringLiteral("few-pulses"), Failure::FewPulses}};
    // The match is exact and case-sensitive; failures outside the table, such as Late, have no
    // name here and give nullopt.
    const auto found = names.constFind(name);
    if (found == names.cend())
        return std::nullopt;
    return found.value();
}

Simulator::Simulator(std::unique_ptr<SimulatedInstrument> instrument)
    : m_instrument(std::move(instrument))
    , m_informationServer(new QTcpServer(this))
    , m_commandServer(new QTcpServer(this))
{
    // Both servers are children of this object, which deletes them, so the raw pointers need no
    // cleanup.
    connect(m_informationServer, &QTcpServer::newConnection, this, &Simulator::on_informationConnection);
    connect(m_commandServer, &QTcpServer::newConnection, this, &Simulator::on_commandConnection);
}

Simulator::~Simulator() = default;

std::unique_ptr<Simulator> Simulator::create(const SimulatorOptions& options)
{
    std::unique_ptr<SimulatedInstrument> instrument = SimulatedInstrument::create(options);
    if (!instrument)
        return nullptr;
    return std::unique_ptr<Simulator>(new Simulator(std::move(instrument)));
}

bool Simulator::listen(const QHostAddress& address)
{
    if (!address.isLoopback()) {
        m_errorString = QStringLiteral("%1 is not a loopback address").arg(address.toString());
        return false;
    }
    // Either both ports listen or neither does: if the command port fails, the information server
    // already listening is closed too.
    for (const auto& [server, port] :
         {std::pair(m_informationServer, informationPort), std::pair(m_commandServer, commandPort)}) {
        if (!server->listen(address, port)) {
            m_errorString =
                QStringLiteral("%1 port %2: %3").arg(address.toString()).arg(port).arg(server->errorString());
            m_informationServer->close();
            m_commandServer->close();
            return false;
        }
    }
    return true;
}

void Simulator::orderFailure(Failure failure, std::optional<MessageType> type)
{
    m_orders.push_back({failure, type});
}

void Simulator::dropLinks()
{
    // findChildren() returns a separate list, so the loop does not depend on the live child list
    // while connections drop.
    for (CommandConnection* connection :
         findChildren<CommandConnection*>(QString(), Qt::FindDirectChildrenOnly))
        connection->drop();
}

std::optional<Failure> Simulator::takeFailure(MessageType type)
{
    for (auto order = m_orders.begin(); order != m_orders.end(); ++order) {
        // The oldest matching order wins and is used up, while others keep their place. With
        // orders for type X and then for any type, a task of type Y takes the second and the first
        // still waits for X.
        if (!order->type || *order->type == type) {
            // Copied before erase(), which destroys the order and invalidates the iterator.
            const Failure failure = order->failure;
            m_orders.erase(order);
            return failure;
        }
    }
    return std::nullopt;
}

void Simulator::on_informationConnection()
{
    // Loops until no connection is pending, since several may be waiting by the time the slot
    // runs.
    while (QTcpSocket* socket = m_informationServer->nextPendingConnection()) {
        // The instrument speaks first and leaves closing to the other side.
        DeviceInformation information;
        information.instrumentName = m_instrument->model().name();
        information.softwareMajorVersion = softwareMajorVersion;
        information.softwareMinorVersion = softwareMinorVersion;
        information.firmwareVersion = QStringLiteral("simulator");
        socket->setParent(this);
        // Either signal may end the socket's life, and both may fire for one socket; repeated
        // deleteLater() calls still delete it once.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
        socket->write(information.encode());
    }
}

void Simulator::on_commandConnection()
{
    while (QTcpSocket* socket = m_commandServer->nextPendingConnection()) {
        new CommandConnection(socket, this);
        // Emitted once the connection object exists, so a slot connected directly can already rely
        // on it.
        emit s_linked();
    }
}
