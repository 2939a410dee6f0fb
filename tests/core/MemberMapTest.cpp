/*
 * Checks the saved form of objects that list their members by key, and how loading copes with
 * missing, legacy, unknown and damaged entries. A single listMembers serves both directions:
 * toImage writes through it and fromImage reads through it. The expected bytes are put together by
 * hand from small pieces, so the tests can swap one piece for a broken one. Survey holds a list of
 * Probe, which puts that damage one object deeper than the stream being read.
 */
#include "core/storage/MemberMap.h"

#include "core/Electrode.h"
#include "core/storage/LongTerm.h"
#include "support/Bytes.h"

#include <QGeoPositionInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct Probe : Persistent
{
    void listMembers(MemberMap& map) override
    {
        map.variant("m_Z", count);
        map.variant("m_gain", gain, MemberMap::Optional);
        map.image("m_samples", samples);
        // The legacy key holds a number without a hub, so it loads as hub 0. While saving, the key
        // is not there and m_electrode is written.
        if (map.contains("m_number"))
            electrode = Electrode(0, map.legacyImage<quint8>("m_number"));
        else
            map.image("m_electrode", electrode);
    }

    // The starting values differ from what an absent key leaves behind: count falls from 200 to 0,
    // while the optional gain stays at 0.1.
    quint8 count = 200;
    float gain = 0.1F;
    QVector<float> samples = {1, -2};
    Electrode electrode{1, 200};
};

struct Survey : Persistent
{
    void listMembers(MemberMap& map) override
    {
        // Must give the same bytes as an ordinary image of the list: the count, then one probe
        // after the other.
        map.largeImage("m_probes", probes);
        map.variant("m_name", name);
    }

    QList<Probe> probes;
    QString name;
};

// Keys run from high to low whatever order listMembers names them in. m_Z comes last because
// capitals sort before small letters.
const QByteArray probeBytes = memberMapBytes({
    {"m_samples", imageVariant(hex("00000002 3FF0000000000000 C000000000000000"))},
    {"m_gain", hex("00000026 00 3FB99999A0000000")},
    {"m_electrode", imageVariant(hex("01 C8"))},
    {"m_Z", hex("00000002 00 000000C8")},
});

// Takes the probe as raw bytes, so a broken one can sit inside an otherwise whole survey.
QByteArray surveyBytes(const QByteArray& probe)
{
    return memberMapBytes({{"m_probes", imageVariant(countBytes(1) + probe)},
                           {"m_name", hex("0000000A 00") + stringBytes("a")}});
}

} // namespace

TEST(MemberMap, KeysDescendAndLargeImagesHaveTheSameBytes)
{
    EXPECT_EQ(toImage(Probe()), probeBytes);
    Survey survey;
    survey.probes = {Probe()};
    survey.name = "a";
    EXPECT_EQ(toImage(survey), surveyBytes(probeBytes));
}

TEST(MemberMap, AbsentKeysAreZeroUnlessOptionalAndUnknownOnesAreIgnored)
{
    // Probe asks for neither key, yet the nested values have to be read past without an error.
    const QVariantMap stranger = {{"m_list", QVariantList{1, QStringList{"a"}, QVariantMap{{"k", 2.5}}}},
                                  {"m_nothing", QVariant()}};
    Probe probe;
    ASSERT_TRUE(fromImage(toImage(stranger), probe));
    EXPECT_EQ(probe.count, 0);
    EXPECT_EQ(probe.gain, 0.1F);
    EXPECT_TRUE(probe.samples.isEmpty());
    EXPECT_EQ(probe.electrode, Electrode());
}

TEST(MemberMap, ALegacyKeyWins)
{
    Probe probe;
    // Both keys are present and disagree, so the result shows which one was used.
    ASSERT_TRUE(fromImage(
        memberMapBytes({{"m_number", imageVariant(hex("05"))}, {"m_electrode", imageVariant(hex("01 02"))}}),
        probe));
    EXPECT_EQ(probe.electrode, Electrode(0, 5));
}

TEST(MemberMap, DamageAtAnyDepthReachesTheOutermostStream)
{
    // Each round opens one more level inside the last. A reader that simply followed all 100,000
    // levels could run out of stack, so it has to stop and report damage.
    QByteArray bottomless;
    for (int depth = 0; depth < 100000; ++depth)
        bottomless += hex("00000009 00 00000001");

    // The damage lies in the probe's own map, in members it asks for and under a key it does not
    // know. The last kind counts too: an ignored value is still read.
    const QByteArray damagedProbes[] = {
        probeBytes.chopped(1),
        hex("7FFFFFFF"),
        memberMapBytes({{"m_electrode", imageVariant(hex("01"))}}),
        memberMapBytes({{"m_samples", imageVariant(hex("7FFFFFFF 0000"))}}),
        memberMapBytes({{"m_samples", hex("0000000C 00 7FFFFFFF")}}),
        memberMapBytes({{"m_unknown", hex("00000009 00 7FFFFFFF")}}),
        memberMapBytes({{"m_unknown", hex("0000000B 00 7FFFFFFF")}}),
        memberMapBytes({{"m_unknown", bottomless}}),
    };
    for (const QByteArray& probe : damagedProbes) {
        // Read through a stream of its own instead of fromImage, so the status can be checked
        // where the survey ends. The version has to be set before the first read.
        QDataStream stream(surveyBytes(probe));
        setDataStreamVersion(&stream);
        Survey survey;
        stream >> survey;
        // Cut to 60 bytes, since the nested case is more than 900,000 bytes long.
        EXPECT_EQ(stream.status(), QDataStream::ReadCorruptData) << probe.left(60).toHex().constData();
    }
}

TEST(MemberMap, ImagesReadInPlaceLeaveTheStreamAfterTheObject)
{
    Survey survey;
    survey.name = "Line";
    survey.probes = {Probe(), Probe()};
    survey.probes[0].samples = QVector<float>(100000, 3);
    // One different value at the very end shows up a vector that was cut short or filled from its
    // beginning.
    survey.probes[0].samples.last() = 4;

    Survey loaded;
    qint32 next = 0;
    // The 7 is written right behind the survey. It comes back as 7 only if loading stopped exactly
    // at the survey's last byte.
    ASSERT_TRUE(fromImage(toImage(survey, qint32(7)), loaded, next));
    EXPECT_EQ(next, 7);
    EXPECT_EQ(loaded.name, "Line");
    ASSERT_EQ(loaded.probes.size(), 2);
    EXPECT_TRUE(loaded.probes[0].samples == survey.probes[0].samples);
    EXPECT_EQ(loaded.probes[1].electrode, Electrode(1, 200));
}

namespace {

// A date-time can come in as a variant, as a plain image or within a position, and each way has to
// be checked. All members are optional, so a test can supply just the one it is about.
struct Stamped : Persistent
{
    void listMembers(MemberMap& map) override
    {
        map.variant("m_when", when, MemberMap::Optional);
        map.image("m_at", at, MemberMap::Optional);
        map.image("m_position", position, MemberMap::Optional);
        map.variant("m_color", color, MemberMap::Optional);
    }

    QDateTime when;
    QDateTime at;
    QGeoPositionInfo position;
    QColor color;
};

/// 2026-01-01 01:02:03 in the named time zone.
QByteArray zonedDateTime(const char* zone)
{
    return hex("0000000000258D72 0038CEF8 03") + stringBytes(zone);
}

/// Latitude, longitude and altitude unset, no attributes.
const QByteArray noCoordinate = hex("7FF8000000000000 7FF8000000000000 7FF8000000000000 00000000");

} // namespace

TEST(MemberMap, ADateTimeInAnUnknownTimeZoneIsDamageWhereverItIs)
{
    // Qt reads such a date-time but cannot write it again: saving the session would end the program.
    const QByteArray unknown = zonedDateTime("Nowhere/Atlantis");
    const QByteArray damaged[] = {
        memberMapBytes({{"m_when", hex("00000010 00") + unknown}}),
        memberMapBytes({{"m_at", imageVariant(unknown)}}),
        memberMapBytes({{"m_position", imageVariant(unknown + noCoordinate)}}),
    };
    for (const QByteArray& bytes : damaged) {
        Stamped stamped;
        EXPECT_FALSE(fromImage(bytes, stamped)) << bytes.toHex().constData();
    }

    // The same bytes with a zone Qt knows must load, so the refusals above are due to the zone's
    // name.
    const QByteArray known = zonedDateTime("UTC");
    Stamped loaded;
    ASSERT_TRUE(fromImage(memberMapBytes({{"m_when", hex("00000010 00") + known},
                                          {"m_at", imageVariant(known)},
                                          {"m_position", imageVariant(known + noCoordinate)}}),
                          loaded));
    EXPECT_EQ(loaded.when, QDateTime(QDate(2026, 1, 1), QTime(1, 2, 3), QTimeZone("UTC")));
    EXPECT_EQ(loaded.position.timestamp(), loaded.when);
    Stamped again;
    // Saving and loading once more shows that what was accepted can also be written.
    EXPECT_TRUE(fromImage(toImage(loaded), again));
    EXPECT_EQ(again.at, loaded.at);
}

TEST(MemberMap, AColourOfNoKnownSpecIsDamage)
{
    // Colour model, alpha, red, green, blue and padding: opaque red, then the same colour of model 9.
    const QByteArray red = hex("00000043 00 01 FFFF FFFF 0000 0000 0000");
    Stamped loaded;
    ASSERT_TRUE(fromImage(memberMapBytes({{"m_color", red}}), loaded));
    EXPECT_EQ(loaded.color, QColor(Qt::red));

    QByteArray unknown = red;
    // Four bytes of type and one null flag come first, which puts the colour model at index 5. The
    // cut to five bytes below ends just before it.
    unknown[5] = 9;
    for (const QByteArray& bytes : {unknown, red.left(5)}) {
        Stamped stamped;
        EXPECT_FALSE(fromImage(memberMapBytes({{"m_color", bytes}}), stamped)) << bytes.toHex().constData();
    }
}
