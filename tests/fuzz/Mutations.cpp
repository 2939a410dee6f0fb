/*
 * Turns one sample into a repeatable series of inputs: the sample, its prefixes, then copies
 * damaged by a chain of random edits. visit() drives the series and passes each input to the
 * visitor; altered() copies the sample and runs the copy through one to three of the private
 * editors, which change it in place. The random choices form a single sequence, so adding,
 * dropping or reordering a below() call changes the altered copies that follow. The editors must
 * cope with an empty array, since an earlier edit may have removed the last byte.
 */
#include "Mutations.h"

#include <QList>
#include <QtEndian>

#include <array>

namespace {

/// Enough for the default run of every series to take a fraction of a second.
constexpr int defaultAlteredInputs = 150;

/// Samples up to this size are cut at every length.
constexpr int everyLengthLimit = 1024;
// An approximate number, since the step is rounded down: 1279 bytes give step 1279 / 256 = 4 and
// so 320 cuts.
constexpr int spreadCuts = 256;

constexpr quint64 baseSeed = 0x0B5E'7E1A'2026'0001ULL;

quint64 seedOf(const QString& name)
{
    // FNV-1a: fixed on every platform, unlike std::hash.
    quint64 hash = 1469598103934665603ULL;
    for (const char byte : name.toUtf8()) {
        // Plain char is signed on some platforms; without the cast a non-ASCII byte would be
        // sign-extended there and give another seed.
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
    return hash ^ baseSeed;
}

constexpr std::array<char, 3> fillBytes = {'\x00', '\xFF', '\x7F'};

/// 32-bit counts and lengths that a reader must not trust.
constexpr std::array<quint32, 7> hugeCounts = {0xFFFFFFFFU, 0xFFFFFFFEU, 0x7FFFFFFFU, 0x80000000U,
                                               0x40000000U, 0x00FFFFFFU, 0x00010000U};

/// Numbers and words that a text reader must not trust.
const std::array<const char*, 22> oddTokens = {
    "0",    "-1",      "255",   "256", "65535", "65536", "2147483647", "-2147483648",
    "1e38", "-1e38",   "1e309", "nan", "inf",   "-inf",  "0.0000001",  "999999999999999999999",
    "1:0",  "255:255", "x",     "",    "#",     "ABMN"};

} // namespace

int alteredInputCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("OMBREL_FUZZ_INPUTS", &ok);
    // Zero is a valid setting and leaves the sample and its cuts; an unset, unreadable or negative
    // value falls back to the default.
    return ok && count >= 0 ? count : defaultAlteredInputs;
}

Mutations::Mutations(const QString& name, QByteArray sample, bool text)
    : m_name(name)
    , m_sample(std::move(sample))
    , m_text(text)
    , m_generator(seedOf(name))
{
}

quint64 Mutations::below(quint64 bound)
{
    // The modulo bias is irrelevant here, and std's distributions differ between libraries.
    return bound == 0 ? 0 : m_generator() % bound;
}

int Mutations::visit(const InputVisitor& visitor)
{
    int visited = 0;
    visitor(m_sample, m_name + QStringLiteral(": the sample"));
    ++visited;

    const int size = m_sample.size();
    const int step = size <= everyLengthLimit ? 1 : qMax(1, size / spreadCuts);
    // Starts with the empty input and stops short of the full size, which has already been visited
    // as the sample.
    for (int length = 0; length < size; length += step) {
        visitor(m_sample.left(length), m_name + QStringLiteral(": cut at %1").arg(length));
        ++visited;
    }

    const int count = alteredInputCount();
    // Copy 7 depends on the draws made for copies 0 to 6, so it comes back only by running the
    // series from its start.
    for (int index = 0; index < count; ++index) {
        visitor(altered(), m_name + QStringLiteral(": altered copy %1").arg(index));
        ++visited;
    }
    return visited;
}

QByteArray Mutations::altered()
{
    QByteArray bytes = m_sample;
    const int alterations = 1 + int(below(3));
    for (int i = 0; i < alterations; ++i) {
        // Binary samples draw from 0 to 5, so the token and line edits are out of their reach.
        switch (below(m_text ? 8 : 6)) {
        case 0:
            flipBits(bytes);
            break;
        case 1:
            overwrite(bytes);
            break;
        case 2:
            insertRun(bytes);
            break;
        case 3:
            deleteRun(bytes);
            break;
        case 4:
            setHugeCount(bytes);
            break;
        case 5:
            duplicateRun(bytes);
            break;
        case 6:
            replaceToken(bytes);
            break;
        default:
            alterLines(bytes);
            break;
        }
    }
    // May still equal the sample, for instance when two flips hit the same bit.
    return bytes;
}

void Mutations::flipBits(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    for (int flips = 1 + int(below(4)); flips > 0; --flips) {
        const int at = int(below(quint64(bytes.size())));
        bytes[at] = char(bytes[at] ^ (1 << below(8)));
    }
}

void Mutations::overwrite(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const int at = int(below(quint64(bytes.size())));
    // Clipped at the end so that the size stays the same: at position 7 of 10 bytes, at most 3 are
    // overwritten.
    const int length = qMin(bytes.size() - at, 1 + int(below(8)));
    const bool random = below(4) == 0;
    const char fill = fillBytes[below(fillBytes.size())];
    for (int i = at; i < at + length; ++i)
        bytes[i] = random ? char(m_generator()) : fill;
}

void Mutations::insertRun(QByteArray& bytes)
{
    // The extra position allows appending, and makes an empty array work: below(1) is 0.
    const int at = int(below(quint64(bytes.size()) + 1));
    const int length = 1 + int(below(64));
    QByteArray run(length, fillBytes[below(fillBytes.size())]);
    if (below(2) == 0) {
        for (char& byte : run)
            byte = char(m_generator());
    }
    bytes.insert(at, run);
}

void Mutations::deleteRun(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const int at = int(below(quint64(bytes.size())));
    bytes.remove(at, 1 + int(below(quint64(qMin(64, bytes.size() - at)))));
}

// Overwrites four bytes in place. Start positions run from 0 to size - 4, so a 4-byte array has
// just position 0.
void Mutations::setHugeCount(QByteArray& bytes)
{
    if (bytes.size() < 4)
        return;
    // Our streams are big-endian; the little-endian formats get their own order half of the time.
    const int at = int(below(quint64(bytes.size() - 3)));
    const quint32 count = hugeCounts[below(hugeCounts.size())];
    if (below(2) == 0)
        qToBigEndian(count, bytes.data() + at);
    else
        qToLittleEndian(count, bytes.data() + at);
}

void Mutations::duplicateRun(QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const int at = int(below(quint64(bytes.size())));
    const int length = 1 + int(below(quint64(qMin(256, bytes.size() - at))));
    // Taken before the array changes. Each insertion goes in front of the original, so `at` stays
    // valid.
    const QByteArray run = bytes.mid(at, length);
    const int copies = 1 + int(below(4));
    for (int copy = 0; copy < copies; ++copy)
        bytes.insert(at, run);
}

void Mutations::replaceToken(QByteArray& bytes)
{
    // The starts of the words of the text; one of them gives way to an odd token.
    QList<int> starts;
    for (int i = 0; i < bytes.size(); ++i) {
        // The cast maps bytes above 127 to 128..255; a negative char would turn into a huge code
        // point.
        const bool blank = QChar::isSpace(uchar(bytes[i]));
        if (!blank && (i == 0 || QChar::isSpace(uchar(bytes[i - 1]))))
            starts << i;
    }
    if (starts.isEmpty())
        return;
    const int start = starts.at(int(below(quint64(starts.size()))));
    int end = start;
    while (end < bytes.size() && !QChar::isSpace(uchar(bytes[end])))
        ++end;
    // The empty token removes the word but leaves the blanks around it.
    bytes.replace(start, end - start, oddTokens[below(oddTokens.size())]);
}

void Mutations::alterLines(QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // split() yields at least one element, even for an empty array, so there is a line to pick.
    const int at = int(below(quint64(lines.size())));
    switch (below(4)) {
    case 0:
        lines.removeAt(at);
        break;
    case 1:
        lines.insert(at, lines.at(at));
        break;
    case 2: {
        // A long run of one line: no reader may take quadratic time over it.
        const int copies = 10 + int(below(200));
        for (int copy = 0; copy < copies; ++copy)
            lines.insert(at, lines.at(at));
        break;
    }
    default:
        lines.swapItemsAt(at, int(below(quint64(lines.size()))));
        break;
    }
    bytes = lines.join('\n');
}
