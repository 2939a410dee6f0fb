#pragma once

#include "link/protocol/TaskReport.h"
#include "simulator/SimulatedInstrument.h"

#include <QHostAddress>
#include <QObject>

#include <deque>
#include <memory>
#include <optional>

class QTcpServer;
class CommandConnection;

/// What a test can order the simulator to do with a task instead of answering it properly.
enum class Failure {
    ErrorReport, ///< Answer with an error report of three lines.
    NoReply,     ///< Keep silent.
    DropLink,    ///< Close the connection without a word.
    BadDigest,   ///< Answer, but with a digest that does not match.
    Fragments,   ///< Answer in pieces, with pauses between them, the delimiter cut too.
    Late,        ///< Answer after a second, as an instrument still starting does; later replies wait too.
    OtherType,   ///< Answer with a sound report of another type than the task's, which is no error either.
    // A measurement answered with a damaged reply, as a faulty receiver or cable gives it; other replies go
    // out as they are.
    MissingChannel, ///< The reply lacks its highest receiver channel, as from a receiver channel that fails.
    NoCurrent,      ///< The output current reads 0 throughout, as through a broken current cable.
    FewPulses,      ///< The reply holds only its first two pulses and pauses, too few to stack.
};

/// Damages a measuring reply in the way of `failure`; any other report or failure is left as it is.
void damageReply(Report& report, Failure failure);

/// The failure of that name on the simulator's command line ("missing-channel", "no-current",
/// "few-pulses"), if any.
std::optional<Failure> damagedReplyFailure(const QString& name);

/// A stand-in for an instrument on the network: it serves the device information and the command protocol on
/// the instrument's real ports, on a loopback address only, and answers every task as SimulatedInstrument
/// does, after the time that the measurement takes. Cancel stops the running measurement.
class Simulator : public QObject
{
    Q_OBJECT

public:
    /// The text of an ordered error report.
    static const QString orderedErrorText;

    /// Null when no model has the options' name.
    static std::unique_ptr<Simulator> create(const SimulatorOptions& options);
    ~Simulator() override;

    /// Listens on both ports. False, with errorString(), when the address is not a loopback one or a port is
    /// taken.
    bool listen(const QHostAddress& address);
    QString errorString() const { return m_errorString; }

    /// The next task of that type (of any type, without one) fails so. Orders are kept in their order.
    void orderFailure(Failure failure, std::optional<MessageType> type = std::nullopt);

    /// Closes every command connection at once, as a cable pulled out would.
    void dropLinks();

    const SimulatedInstrument& instrument() const { return *m_instrument; }

signals:
    /// A client has opened a command connection; the tasks received after this came on it.
    void s_linked();

    /// A task has been received whole and with a sound digest.
    void s_taskReceived(MessageType type, int identifier);

    /// A reply has been written, whole, on a command connection.
    void s_replied(MessageType type, int identifier);

private:
    friend CommandConnection;

    explicit Simulator(std::unique_ptr<SimulatedInstrument> instrument);

    void on_informationConnection();
    void on_commandConnection();

    /// The failure ordered for the next task of this type, if any.
    std::optional<Failure> takeFailure(MessageType type);

    struct Order
    {
        Failure failure;
        std::optional<MessageType> type;
    };

    std::unique_ptr<SimulatedInstrument> m_instrument;
    QTcpServer* m_informationServer;
    QTcpServer* m_commandServer;
    std::deque<Order> m_orders;
    QString m_errorString;
};
