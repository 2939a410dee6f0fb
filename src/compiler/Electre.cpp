/*
 * Turns a sequence into schedule text in one pass, writing each output line as soon as its input
 * line is accepted. Converter::run fixes the order: electrode header, electrode lines, remote
 * electrodes, quadripole lines. The electrode stage fills m_electrodes, and the quadripole stage
 * accepts only electrodes found there, so the stages cannot be swapped. Errors travel as text: an
 * empty string means go on, and the first non-empty one is passed up unchanged through run to
 * readSchedule.
 */
#include "compiler/Electre.h"

#include "compiler/ScheduleText.h"
#include "core/storage/Streams.h"
#include "models/Instrument.h"

#include <QMap>
#include <QTextStream>
#include <QVector3D>

#include <array>
#include <optional>
#include <set>

namespace {

constexpr float remotePosition = 999999;
const QStringList electrodesHeader{"#", "X", "Y", "Z"};
const QStringList quadripolesHeader{"#", "A", "B", "M", "N"};

QString notValidText(const QString& token)
{
    return Electre::tr("electrode \"%1\" is not valid").arg(token);
}

QString entriesText(int count, int expected)
{
    return Electre::tr("line contains %1 entries instead of %2").arg(count).arg(expected);
}

class Converter
{
public:
    Converter(const Instrument& instrument, bool remoteOrder, ScheduleLines& lines, QTextStream& out)
        : m_instrument(instrument)
        , m_remoteOrder(remoteOrder)
        , m_lines(lines)
        , m_out(out)
    {
    }

    /// Empty when the whole sequence is converted.
    QString run()
    {
        if (m_lines.next() != electrodesHeader)
            return failure(Electre::tr("can not find electrodes arragement header (\"# X Y Z\")"));
        m_out << m_instrument.name() << '\n' << "#XYZ" << '\n';

        QString error = convertElectrodes();
        if (!error.isEmpty())
            return error;
        // Added after the arrangement, so that a position given there for a remote electrode wins,
        // and before the quadripoles, whose zeros are looked up in m_electrodes like any other
        // electrode.
        addRemoteElectrode(m_instrument.remoteElectrode1(), -remotePosition);
        addRemoteElectrode(m_instrument.remoteElectrode2(), remotePosition);
        m_out << '\n' << "ABMN ELECTRE" << '\n';
        return convertQuadripoles();
    }

private:
    // The line number is taken at the moment of the call, so a failure has to be reported before
    // the next line is read.
    QString failure(const QString& message) const
    {
        return QStringLiteral("%1 %2: %3").arg(Electre::tr("Line")).arg(m_lines.number()).arg(message);
    }

    QString convertElectrodes()
    {
        for (;;) {
            const QStringList tokens = m_lines.next();
            if (tokens.isEmpty())
                return failure(Electre::tr("unexpected empty line"));
            // Tested before the entry count: this header has five tokens and would otherwise be
            // refused as a line with 5 entries instead of 4.
            if (tokens == quadripolesHeader)
                break;
            if (tokens.size() != 4)
                return failure(entriesText(tokens.size(), 4));
            QString error = convertElectrode(tokens);
            if (!error.isEmpty())
                return error;
        }
        // Has to be checked here, because run adds the remote electrodes next and the map would no
        // longer be empty.
        if (m_electrodes.isEmpty())
            return failure(Electre::tr("can not find electrodes arrangement entries"));
        return {};
    }

    // All checks come before the write, so a refused line adds nothing to the output.
    QString convertElectrode(const QStringList& tokens)
    {
        const std::optional<Electrode> electrode = mappedElectrode(tokens.at(0));
        if (!electrode)
            return failure(notValidText(tokens.at(0)));
        if (m_electrodes.value(electrode->hub()).contains(electrode->number()))
            return failure(Electre::tr("electrode \"%1\" already exists").arg(tokens.at(0)));

        std::array<float, 3> position{};
        for (int i = 0; i < 3; ++i) {
            const std::optional<float> value = readDecimal(tokens.at(i + 1));
            if (!value) {
                return failure(Electre::tr("electrode %1 position \"%2\" is not valid")
                                   .arg(QLatin1Char("XYZ"[i]))
                                   .arg(tokens.at(i + 1)));
            }
            position[i] = *value;
        }
        // The sign of Z is dropped before the texts are made, so at the same X and Y, depths of
        // -1.5 and 1.5 count as one position and the second is refused.
        position[2] = std::abs(position[2]);
        const QStringList written{coordinateText(position[0]), coordinateText(position[1]),
                                  coordinateText(position[2])};
        if (!addPosition(written)) {
            return failure(Electre::tr("electrode position (%1, %2, %3) already exists")
                               .arg(written.at(0), written.at(1), written.at(2)));
        }
        m_electrodes[electrode->hub()].insert(electrode->number());
        m_out << electrode->toString(true) << ' ' << written.join(' ') << '\n';
        return {};
    }

    /// Positions are told apart as the schedule will hold them, with two decimals.
    bool addPosition(const QStringList& written)
    {
        // The written text is read back, so 1.001 and 1.004 both become 1.00 and collide.
        // Comparing numbers instead of texts also makes "-0.00" equal to "0.00". A new position is
        // recorded by the same call that tests it.
        std::array<float, 3> position{};
        for (int i = 0; i < 3; ++i)
            position[i] = written.at(i).toFloat();
        return m_writtenPositions.insert(position).second;
    }

    void addRemoteElectrode(quint8 number, float x)
    {
        if (m_electrodes.value(0).contains(number))
            return;
        const QStringList written{coordinateText(x), coordinateText(0), coordinateText(0)};
        addPosition(written);
        m_electrodes[0].insert(number);
        m_out << Electrode(0, number).toString(true) << ' ' << written.join(' ') << '\n';
    }

    QString convertQuadripoles()
    {
        for (;;) {
            const QStringList tokens = m_lines.next();
            // Unlike in the arrangement, a line without tokens is no error here: it ends the
            // quadripoles, and nothing after it is converted.
            if (tokens.isEmpty())
                break;
            if (tokens.size() != 5)
                return failure(entriesText(tokens.size(), 5));
            QString error = convertQuadripole(tokens);
            if (!error.isEmpty())
                return error;
            m_hasQuadripoles = true;
        }
        // A schedule without one would be refused when it is compiled.
        if (!m_hasQuadripoles)
            return failure(Electre::tr("can not find quadripoles entries"));
        return {};
    }

    // The first column, the quadripole's own number, is not looked at; A, B, M and N are taken
    // from columns 1 to 4.
    QString convertQuadripole(const QStringList& tokens)
    {
        static const QString roles = QStringLiteral("ABMN");
        std::array<Electrode, 4> electrodes;
        for (int role = 0; role < 4; ++role) {
            const QString& token = tokens.at(role + 1);
            const QString letter = roles.at(role);
            bool ok = false;
            const int number = token.toInt(&ok, 10);
            std::optional<Electrode> electrode;
            // Zero never reaches mappedElectrode from here. Roles 0 and 1 are A and B, the current
            // electrodes; 2 and 3 are M and N.
            if (ok && number == 0)
                electrode = Electrode(0, remoteElectrode(role < 2));
            else if (ok)
                electrode = mappedElectrode(token);
            if (!electrode)
                return failure(withRole(letter.at(0), notValidText(token)));
            if (!m_electrodes.value(electrode->hub()).contains(electrode->number())) {
                return failure(Electre::tr("can not find %1 electrode \"%2\" in electrodes arrangement")
                                   .arg(letter, token));
            }
            electrodes[role] = *electrode;
        }
        // Compares the mapped electrodes, not the tokens. This also refuses zeros for both A and
        // B, or for both M and N, since each pair has just one remote electrode to stand for its
        // zeros.
        for (int first = 0; first < 4; ++first) {
            for (int second = first + 1; second < 4; ++second) {
                if (electrodes[first] == electrodes[second]) {
                    return failure(Electre::tr("%1 electrode = %2 electrode")
                                       .arg(roles.at(first))
                                       .arg(roles.at(second)));
                }
            }
        }
        QStringList written;
        for (const Electrode& electrode : electrodes)
            written << electrode.toString(true);
        m_out << written.join(' ') << '\n';
        return {};
    }

    // With m_remoteOrder true, A and B get the first remote electrode and M and N the second; with
    // false, the equality flips and both are exchanged. The two pairs therefore never get the same
    // choice.
    quint8 remoteElectrode(bool current) const
    {
        return current == m_remoteOrder ? m_instrument.remoteElectrode1() : m_instrument.remoteElectrode2();
    }

    /// ELECTRE numbers run through all hubs: 1 is the first electrode of the first hub.
    std::optional<Electrode> mappedElectrode(const QString& token) const
    {
        bool ok = false;
        const int number = token.toInt(&ok, 10);
        if (!ok || number < 0)
            return std::nullopt;
        const int perHub = m_instrument.lastElectrode();
        // Subtracting 1 first keeps the last electrode of a hub in that hub. With 64 electrodes
        // per hub, 64 gives hub 0, electrode 64, and 65 gives hub 1, electrode 1. Both results are
        // validated as int, before the narrowing to quint8 could wrap a large number into a valid
        // one.
        const int hub = (number - 1) / perHub;
        const int electrode = (number - 1) % perHub + 1;
        if (!m_instrument.isValidHub(hub) || !m_instrument.isValidElectrode(electrode))
            return std::nullopt;
        return Electrode(quint8(hub), quint8(electrode));
    }

    // The instrument, the lines and the stream are only borrowed and must outlive the converter.
    const Instrument& m_instrument;
    const bool m_remoteOrder;
    ScheduleLines& m_lines;
    QTextStream& m_out;
    QMap<quint8, QSet<quint8>> m_electrodes; ///< The numbers placed, by hub.
    std::set<std::array<float, 3>> m_writtenPositions;
    bool m_hasQuadripoles = false;
};

} // namespace

bool Electre::sequenceToSchedule(const QString& sequenceFile, const Instrument& instrument, bool remoteOrder,
                                 QString* error, QByteArray* out)
{
    Q_CHECK_PTR(out);
    QTextStream schedule(out, QIODevice::WriteOnly);
    setUtf8Codec(&schedule);
    return readSchedule(sequenceFile, error, [&](ScheduleLines& lines) {
        const QString conversionError = Converter(instrument, remoteOrder, lines, schedule).run();
        // The stream buffers its text; flushing puts it into `out` before readSchedule gets the
        // result, after an error too.
        schedule.flush();
        return conversionError;
    });
}
