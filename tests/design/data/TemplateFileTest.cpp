/*
 * Pins the binary template format from both sides: bytes spelt out by hand are compared with what
 * the writer produces, and the reader must turn them back into the same template. exampleBytes()
 * is the reference; other tests extend, cut or alter it to see what the reader keeps and what it
 * refuses. Refusal has one fixed message and must leave the caller's template as it was.
 */
#include "design/data/TemplateFile.h"

#include "Lines.h"
#include "compiler/Array.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace {

// Each cell takes two bytes, spacing and then level, and lastLevel is included: pairBytes(1, 1, 6)
// yields six cells, or 12 bytes.
QByteArray pairBytes(int spacing, int firstLevel, int lastLevel)
{
    QByteArray bytes;
    for (int level = firstLevel; level <= lastLevel; ++level)
        bytes.append(char(spacing)).append(char(level));
    return bytes;
}

/// The example template, spelt out: Bovra, electrodes 1 to 48, 5 m, a reciprocal Schlumberger and a
/// Dipole-Dipole unit filled by Configure with its defaults.
QByteArray exampleBytes()
{
    // Neighbouring spacings share a level, such as 6 for spacings 1 and 3, and both cells count: 6
    // + 6 + 6 + 5 = 23 here, and five times 6 = 30 for Dipole-Dipole.
    const QByteArray schlumberger =
        pairBytes(1, 1, 6) + pairBytes(3, 6, 11) + pairBytes(5, 11, 16) + pairBytes(7, 16, 20);
    const QByteArray dipoleDipole = pairBytes(1, 1, 6) + pairBytes(3, 6, 11) + pairBytes(5, 11, 16) +
                                    pairBytes(7, 16, 21) + pairBytes(9, 21, 26);
    // After the two strings come the first, roll-along and last electrode (1, 1, 48), the
    // electrode numbers in the order of setElectrodeNumbers() (1, 48, 0, 49) and the spacing, 01F4
    // = 500 cm. Each unit is its name, a four-byte array type, the reciprocal byte, the cell count
    // and the cells. Numbers have their high byte first.
    return stringBytes("@EriTemplate#1") + stringBytes("Bovra") + hex("0001 0001 0030  01 30 00 31  01F4") +
           countBytes(2) + stringBytes("[R] Schlumberger") + hex("00000000 01") + countBytes(23) +
           schlumberger + stringBytes("Dipole-Dipole") + hex("00000001 00") + countBytes(30) + dipoleDipole;
}

DTemplate exampleTemplate()
{
    DTemplate example;
    // ADD_FAILURE is used because the ASSERT macros return without a value, which a function with
    // a result does not allow. The test goes on with whatever the template then holds.
    if (!readTemplateFile("templates/Example.eritem", example))
        ADD_FAILURE() << "The example does not read";
    return example;
}

} // namespace

TEST(TemplateFile, TheExampleHoldsTheDocumentedTemplate)
{
    EXPECT_EQ(fileContent("templates/Example.eritem"), exampleBytes());

    const DTemplate example = exampleTemplate();
    EXPECT_EQ(example.base, line(48));
    ASSERT_EQ(example.units.size(), 2);
    EXPECT_EQ(example.units[0].name(), "[R] Schlumberger");
    EXPECT_EQ(example.units[0].arrayType(), Array::Schlumberger);
    EXPECT_TRUE(example.units[0].reciprocal());
    EXPECT_EQ(example.units[0].spacingsLevels().size(), 23);
    EXPECT_EQ(example.units[1].arrayType(), Array::DipoleDipole);
    EXPECT_FALSE(example.units[1].reciprocal());
    EXPECT_TRUE(example.units[1].spacingsLevels().contains({9, 26}));

    // Cells are written in order, so the same template always gives the same bytes.
    ASSERT_TRUE(writeTemplateFile("templates/Copy.eritem", example));
    EXPECT_EQ(fileContent("templates/Copy.eritem"), exampleBytes());
}

TEST(TemplateFile, WritesAndReadsTemplatesWithoutUnitsOrCells)
{
    // With 12 of 24 electrodes new, the roll-along starts at 24 - 12 + 1 = 13, written as 000D. A
    // template without units ends right after a unit count of 0.
    const DTemplate empty{line(24, 48, 12, 1), {}};
    ASSERT_TRUE(writeTemplateFile("templates/a.eritem", empty));
    EXPECT_EQ(fileContent("templates/a.eritem"), stringBytes("@EriTemplate#1") + stringBytes("Bovra") +
                                                     hex("0001 000D 0018  01 30 00 31  0001") +
                                                     countBytes(0));

    // An empty name and an empty cell set are still written, as an empty string and a count of 0,
    // so the unit survives the round trip.
    const DTemplate bare{line(24), {unit(Array::PolePole, {}, true, QString(""))}};
    ASSERT_TRUE(writeTemplateFile("templates/b.eritem", bare));
    DTemplate read;
    ASSERT_TRUE(readTemplateFile("templates/b.eritem", read));
    EXPECT_EQ(read.base, bare.base);
    EXPECT_EQ(read.units, bare.units);
    EXPECT_TRUE(
        fileContent("templates/b.eritem").endsWith(stringBytes("") + hex("00000004 01") + countBytes(0)));
}

TEST(TemplateFile, OddUnitsAreKept)
{
    // A reciprocal byte of 2, an unknown array type and a cell beyond the grid: they generate nothing, but
    // they are what the file holds.
    QByteArray bytes = exampleBytes();
    const QByteArray odd = stringBytes("Odd") + hex("0000000C 02") + countBytes(1) + hex("FF FF");
    // The unit count follows the two strings and 12 bytes of base: three electrodes of 2 bytes,
    // four numbers of 1 and the spacing of 2. The assertion below stops the test if this layout
    // shifts, before the wrong bytes are replaced.
    const int unitCountAt = stringBytes("@EriTemplate#1").size() + stringBytes("Bovra").size() + 12;
    ASSERT_EQ(bytes.mid(unitCountAt, 4), countBytes(2));
    bytes.replace(unitCountAt, 4, countBytes(3));
    // Units are the last part of the file, so a third one can simply be appended once the count
    // says 3.
    makeFile("templates/odd.eritem", bytes + odd);
    DTemplate read;
    ASSERT_TRUE(readTemplateFile("templates/odd.eritem", read));
    ASSERT_EQ(read.units.size(), 3);
    EXPECT_TRUE(read.units[2].reciprocal());
    EXPECT_EQ(read.units[2].arrayType(), 12);
    EXPECT_EQ(read.units[2].spacingsLevels(), (QSet<SpacingLevel>{{255, 255}}));
}

TEST(TemplateFile, ADamagedFileIsCorruptedAndChangesNothing)
{
    const QByteArray whole = exampleBytes();
    // All calls of rejects() read into this one template, so the two checks at the end cover every
    // damaged file at once. Its Wenner unit differs from those of the example, and its base is
    // shorter.
    DTemplate kept{line(24), {unit(Array::WennerAlpha)}};
    const auto rejects = [&](const QByteArray& content) {
        makeFile("templates/bad.eritem", content);
        return readTemplateFile("templates/bad.eritem", kept).error() == "File \"bad.eritem\" is corrupted";
    };

    EXPECT_TRUE(rejects(""));
    QByteArray wrongMagic = whole;
    wrongMagic[5] = 'F';
    EXPECT_TRUE(rejects(wrongMagic));
    EXPECT_TRUE(rejects("Bovra\n#XYZ\n"));
    // Cuts the file at every seventh length, starting with a single byte; the empty file is tested
    // above.
    for (int size = 1; size < whole.size(); size += 7)
        EXPECT_TRUE(rejects(whole.left(size))) << size;
    // One byte too many is damage as well: the reader must end exactly at the end of the file.
    EXPECT_TRUE(rejects(whole + hex("00")));
    EXPECT_EQ(kept.base, line(24));
    EXPECT_EQ(kept.units.size(), 1);
}

TEST(TemplateFile, ABaseWhoseLineCannotBeWalkedIsCorrupted)
{
    // Goes through a real file: the writer must accept an unsound base, since the check under test
    // belongs to the reader. Returns the reader's error, which is empty on success.
    const auto withBase = [](const DTemplateBase& base) {
        const DTemplate bad{base, {}};
        if (!writeTemplateFile("templates/bad.eritem", bad))
            ADD_FAILURE() << "Not written";
        DTemplate read;
        return readTemplateFile("templates/bad.eritem", read).error();
    };
    const QString corrupted = "File \"bad.eritem\" is corrupted";
    const DTemplateBase sound = line(48, 48, 24);
    // The control case: if the unspoilt base failed, the cases below would prove nothing.
    EXPECT_EQ(withBase(sound), QString());

    struct Case
    {
        const char* fault;
        std::function<void(DTemplateBase&)> spoil;
    };
    // Each case breaks one rule of the base: numbers run upwards from at least 1, remote numbers
    // lie outside that range, the electrodes are ordered first, roll-along, last, and the spacing
    // is not 0. The first case moves the remote electrodes to 49 and 50, because 0 would otherwise
    // lie on the cable too.
    const QList<Case> cases = {
        {"first number 0", [](DTemplateBase& b) { b.setElectrodeNumbers(0, 48, 49, 50); }},
        {"last before first", [](DTemplateBase& b) { b.setElectrodeNumbers(1, 0, 0, 49); }},
        {"remote on the cable", [](DTemplateBase& b) { b.setElectrodeNumbers(1, 48, 0, 48); }},
        {"roll-along after last",
         [](DTemplateBase& b) {
             // Hub 1 comes after hub 0 whatever the number, so 1 on hub 1 lies behind 48 on hub 0.
             b.setElectrodes(b.firstElectrode(), {1, 1}, b.lastElectrode());
         }},
        {"roll-along before first",
         [](DTemplateBase& b) {
             b.setElectrodes({0, 2}, {0, 1}, {0, 48});
         }},
        {"number beyond the hub",
         [](DTemplateBase& b) {
             b.setElectrodes({0, 1}, {0, 1}, {0, 49});
         }},
        {"no spacing", [](DTemplateBase& b) { b.setElectrodesSpacing(0); }},
        {"default", [](DTemplateBase& b) { b = DTemplateBase(); }},
    };
    for (const Case& test : cases) {
        // A fresh copy each time, so that faults do not add up from case to case.
        DTemplateBase base = sound;
        test.spoil(base);
        EXPECT_EQ(withBase(base), corrupted) << test.fault;
    }
}
