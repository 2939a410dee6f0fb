/*
 * Keeps the names and electrode orders of the arrays in one table indexed by type code. name()
 * translates a row's first column, names() collects those over the known codes, and scheme() walks
 * a row to build its caption. Codes outside the table are caught by isKnown() before it is indexed
 * and give a fallback text.
 */
#include "compiler/Array.h"

#include <array>

namespace {

enum class Distance { Spacing, Level, Remote };

struct Layout
{
    const char* name;
    const char* electrodes;
    const char* reciprocalElectrodes;
    std::array<Distance, 3> distances;
};

constexpr Distance spacing = Distance::Spacing;
constexpr Distance level = Distance::Level;
constexpr Distance remote = Distance::Remote;

// Rows must follow the order of Array::Type, as the code is the index. Four electrodes leave three
// gaps, hence three distances, which serve both orders. The reciprocal order swaps A with M and B
// with N, so AMNB becomes MABN. QT_TRANSLATE_NOOP only marks a name; tr() in name() translates it.
constexpr std::array<Layout, Array::typeCount> layouts = {{
    {QT_TRANSLATE_NOOP("Array", "Schlumberger"), "AMNB", "MABN", {level, spacing, level}},
    {QT_TRANSLATE_NOOP("Array", "Dipole-Dipole"), "ABMN", "MNAB", {spacing, level, spacing}},
    {QT_TRANSLATE_NOOP("Array", "Forward Pole-Dipole"), "AMNB", "MABN", {level, spacing, remote}},
    {QT_TRANSLATE_NOOP("Array", "Reverse Pole-Dipole"), "AMNB", "MABN", {remote, spacing, level}},
    {QT_TRANSLATE_NOOP("Array", "Pole-Pole"), "AMBN", "MANB", {remote, level, remote}},
    {QT_TRANSLATE_NOOP("Array", "Wenner Alpha"), "AMNB", "MABN", {level, level, level}},
    {QT_TRANSLATE_NOOP("Array", "Wenner Beta"), "ABMN", "MNAB", {level, level, level}},
    {QT_TRANSLATE_NOOP("Array", "Wenner Gamma"), "AMBN", "MANB", {level, level, level}},
}};

constexpr QChar infinitySign(0x221E);

bool isKnown(int arrayType)
{
    return arrayType >= 0 && arrayType < Array::typeCount;
}

QString caption(Distance distance)
{
    if (distance == remote)
        return infinitySign;
    return distance == spacing ? Array::tr("Spacing") : Array::tr("Level");
}

} // namespace

QString Array::name(int arrayType)
{
    return isKnown(arrayType) ? tr(layouts[arrayType].name) : tr("Unknown");
}

const QStringList& Array::names()
{
    // Built on the first call and kept, so the names stay in the language in force at that moment.
    static const QStringList list = [] {
        QStringList result;
        for (int type = 0; type < typeCount; ++type)
            result << name(type);
        return result;
    }();
    return list;
}

bool Array::usesRemoteElectrodes(int arrayType)
{
    // These are the rows with a remote distance in the table; a further type of that kind needs an
    // entry in both places. An unknown code gives false.
    return arrayType == ForwardPoleDipole || arrayType == ReversePoleDipole || arrayType == PolePole;
}

QString Array::scheme(int arrayType, bool reciprocal)
{
    if (!isKnown(arrayType))
        return QStringLiteral("???");

    const Layout& layout = layouts[arrayType];
    const char* electrode = reciprocal ? layout.reciprocalElectrodes : layout.electrodes;
    // The pointer starts at the first letter, and the loop advances it before each read, so three
    // distances consume letters two to four. Pole-Pole gives "[A] <-- ∞ --> [M] <-- Level --> [B]
    // <-- ∞ --> [N]".
    QString text = QStringLiteral("[%1]").arg(QLatin1Char(*electrode));
    for (const Distance distance : layout.distances)
        text += QStringLiteral(" <-- %1 --> [%2]").arg(caption(distance)).arg(QLatin1Char(*++electrode));
    return text;
}
