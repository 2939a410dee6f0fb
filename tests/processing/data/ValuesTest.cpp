/*
 * Checks the small value types of a project one at a time: line, signal, scope, bounds, options
 * and colour range. Most tests set members, store the object with toImage and load it with
 * fromImage, and an empty member map shows what absent keys turn into. Where a result is computed,
 * such as a signal's reconstructed curve or a turned scope, the input is small enough to check by
 * hand. The options come from one shared instance and a settings store, so those tests release the
 * instance before they change the store.
 */
#include "core/ColorSchemes.h"
#include "core/SettingsStore.h"
#include "core/storage/Streams.h"
#include "processing/data/PBounds.h"
#include "processing/data/PColorRange.h"
#include "processing/data/PLine.h"
#include "processing/data/POptions.h"
#include "processing/data/PScope.h"
#include "processing/data/PSignal.h"
#include "support/Bytes.h"

#include <qwt_color_map.h>

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Each sample is a value with its enabled flag, here always set.
PSignal::Samples samples(std::initializer_list<float> values)
{
    PSignal::Samples result;
    for (float value : values)
        result << qMakePair(value, true);
    return result;
}

PSignal signalOf(const QVector<quint32>& times, const QList<PSignal::Samples>& pulses)
{
    PSignal signal;
    signal.setPulseSamplesBeginningsTimeStamps(times);
    signal.setPulseSamplesEnabled(pulses);
    // The setters alone leave the reconstructed curve empty, so it has to be requested after both
    // are in place.
    signal.reconstructPulseSamples();
    return signal;
}

// The depth is fixed at 0 to 10, so tests vary only the footprint and its angle.
PScope box(float x, float y, float xSize, float ySize, float angle)
{
    PScope scope;
    scope.setXPosition(x);
    scope.setYPosition(y);
    scope.setZPosition(0);
    scope.setXSize(xSize);
    scope.setYSize(ySize);
    scope.setZSize(10);
    scope.setAngle(angle);
    return scope;
}

} // namespace

TEST(PLine, StartsUnsetAndStoresZerosForAbsentKeys)
{
    PLine line;
    EXPECT_FALSE(line.isActive() || line.isEnabled() || line.isInside() || line.isMarked());
    EXPECT_EQ(line.aHub(), 255);
    EXPECT_EQ(line.receiverChannel(), 255);
    EXPECT_EQ(line.focus(), QVector3D(FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(line.resistivity(), FLT_MAX);
    EXPECT_EQ(line.color(), QColor(Qt::transparent));
    EXPECT_EQ(line.sxInputVoltage(), 0U);

    // Loading does not fall back to the defaults above: an absent key becomes 0, so a hub of 255
    // turns into 0 and the focus into the origin. The target value is not among the stored members
    // and stays FLT_MAX.
    PLine loaded;
    ASSERT_TRUE(fromImage(memberMapBytes({}), loaded));
    EXPECT_EQ(loaded.aHub(), 0);
    EXPECT_EQ(loaded.receiverChannel(), 0);
    EXPECT_EQ(loaded.focus(), QVector3D());
    EXPECT_FALSE(loaded.color().isValid());
    EXPECT_EQ(loaded.targetValue(), FLT_MAX);
}

TEST(PLine, RoundTripsEveryStoredMemberButTheTarget)
{
    PLine line;
    line.setActive(true);
    line.setMarked(true);
    line.setTimeStamp(QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12)));
    line.setArrangement(3);
    line.setReceiverChannel(2);
    line.setNHub(1);
    line.setMElectrode(48);
    line.setFocus({1.5F, 0, 2.25F});
    // Both values go in negative: resistivity keeps its sign, chargeability becomes its magnitude.
    line.setResistivity(-2.5F);
    line.setChargeability(-2.5F);
    line.setInputVoltage(-12);
    line.setColor(Qt::red);
    line.setSxInputVoltage(7);
    // Target 3 shows the magnitude of the input voltage, so -12 reads as 12.
    line.setTarget(3);
    EXPECT_EQ(line.targetValue(), 12);
    EXPECT_EQ(line.chargeability(), 2.5F);

    const QByteArray image = toImage(line);
    PLine loaded;
    ASSERT_TRUE(fromImage(image, loaded));
    EXPECT_EQ(toImage(loaded), image);
    EXPECT_EQ(loaded.resistivity(), -2.5F);
    // The image holds no target, so a loaded line shows nothing until setTarget() is called again.
    EXPECT_EQ(loaded.targetValue(), FLT_MAX);

    // Two of the 33 entries, by their bytes: the map begins with the count, keys descend.
    EXPECT_TRUE(image.startsWith(countBytes(33) + stringBytes("m_timeStamp")));
    // The last eight bytes are -2.5 as a double.
    EXPECT_TRUE(image.contains(stringBytes("m_resistivity") + hex("00000026 00 C004000000000000")));
    // The electrode is written as a four-byte integer; hex 30 is 48.
    EXPECT_TRUE(image.contains(stringBytes("m_mElectrode") + hex("00000002 00 00000030")));

    loaded.setTarget(7);
    // No quantity has the number 99, and choosing it gives the unset value, not the one of target
    // 7.
    loaded.setTarget(99);
    EXPECT_EQ(loaded.targetValue(), FLT_MAX);
}

TEST(PSignal, ReconstructsTheStackedAmplitudeWithoutDrift)
{
    // Alternating pulses with a linear drift and unevenly scaled time stamps.
    const PSignal three = signalOf({0, 100, 200}, {samples({1, 2}), samples({-1, -2}), samples({1, 2})});
    // Three blocks are weighted 1, -2, 1 and divided by 4: (1 + 2 + 1) / 4 = 1 and (2 + 4 + 2) / 4
    // = 2.
    EXPECT_EQ(three.reconstructedPulseSamples(), (QVector<float>{1, 2}));
    const PSignal four =
        signalOf({10, 30, 50, 70}, {samples({1.5F}), samples({0.5F}), samples({3.5F}), samples({2.5F})});
    EXPECT_EQ(four.reconstructedPulseSamples(), (QVector<float>{1}));
}

TEST(PSignal, ShortOrRaggedBlocksGiveNoOrAShorterCurve)
{
    EXPECT_TRUE(signalOf({}, {}).reconstructedPulseSamples().isEmpty());
    // Two blocks are too few to tell an amplitude from a drift, so there is no curve.
    EXPECT_TRUE(signalOf({0, 1}, {samples({1}), samples({-1})}).reconstructedPulseSamples().isEmpty());
    // More blocks than time stamps: the surplus block is left out.
    EXPECT_TRUE(
        signalOf({0, 1}, {samples({1}), samples({-1}), samples({1})}).reconstructedPulseSamples().isEmpty());
    // The shortest block sets the length.
    const PSignal ragged = signalOf({0, 1, 2}, {samples({1, 1, 1}), samples({-1}), samples({1, 1})});
    EXPECT_EQ(ragged.reconstructedPulseSamples(), (QVector<float>{1}));
}

TEST(PSignal, LoadMakesMissingCurvesAndKeepsMissingDelaysAtZero)
{
    PSignal signal;
    signal.setSampleRate(50);
    signal.setPulseDelay(40);
    signal.setPauseSamplesBeginningsTimeStamps({0, 10, 20});
    signal.setPauseSamplesEnabled({samples({2}), samples({-2}), samples({2})});
    // Still empty before storing, so the curve found after loading must have been made by the
    // load: (2 + 4 + 2) / 4 = 2.
    EXPECT_TRUE(signal.reconstructedPauseSamples().isEmpty());

    const QByteArray image = toImage(signal);
    PSignal loaded;
    ASSERT_TRUE(fromImage(image, loaded));
    EXPECT_EQ(loaded.sampleRate(), 50);
    EXPECT_EQ(loaded.pulseDelay(), 40);
    EXPECT_EQ(loaded.reconstructedPauseSamples(), (QVector<float>{2}));

    PSignal bare;
    ASSERT_TRUE(fromImage(memberMapBytes({}), bare));
    // A signal alone can not fill in a delay; PData does that on loading, from the arrangement's
    // settings.
    EXPECT_EQ(bare.pulseDelay(), 0);
    EXPECT_TRUE(bare.reconstructedPulseSamples().isEmpty());

    // A sample is its value as a double and its flag.
    EXPECT_TRUE(image.contains(stringBytes("m_pauseSamplesEnabled") +
                               imageVariant(countBytes(3) + countBytes(1) + hex("4000000000000000 01") +
                                            countBytes(1) + hex("C000000000000000 01") + countBytes(1) +
                                            hex("4000000000000000 01"))));
}

TEST(PScope, ContainsByFootprintAndClosedDepthInterval)
{
    EXPECT_FALSE(PScope().contains({}));
    // Turned by 90 degrees about its position, the length of 10 runs along y and the width of 4
    // towards negative x: x from -4 to 0, y from 0 to 10.
    const PScope scope = box(0, 0, 10, 4, 90);
    EXPECT_TRUE(scope.contains({-2, 5, 0}));
    EXPECT_TRUE(scope.contains({-2, 5, 10}));
    EXPECT_FALSE(scope.contains({-2, 5, 10.01F}));
    EXPECT_FALSE(scope.contains({2, 5, 5}));
    // Negative sizes extend the box to the other side of its position, here x from -10 to 0 and y
    // from -4 to 0.
    EXPECT_TRUE(box(0, 0, -10, -4, 0).contains({-5, -2, 1}));
}

TEST(PScope, ClampsTheAngleOnlyWhenSet)
{
    PScope scope;
    scope.setAngle(200);
    EXPECT_EQ(scope.angle(), 180);
    scope.setAngle(-270);
    EXPECT_EQ(scope.angle(), -180);

    PScope loaded;
    // The stored angle is 300 and is taken as it is; only setAngle() limits it to -180 to 180.
    ASSERT_TRUE(fromImage(memberMapBytes({{"m_angle", hex("00000026 00 4072C00000000000")}}), loaded));
    EXPECT_EQ(loaded.angle(), 300);
    EXPECT_EQ(loaded.xSize(), 0);
}

TEST(PScope, TurnsWithoutMovingTheRectangle)
{
    PScope scope = box(0, 0, 6, 2, 0);
    // The position moves to the next corner, the sizes swap and the angle grows by 90, so the area
    // stays x 0 to 6 and y 0 to 2.
    scope.turn(false);
    EXPECT_NEAR(scope.xPosition(), 6, 1e-5);
    EXPECT_NEAR(scope.yPosition(), 0, 1e-5);
    EXPECT_EQ(scope.angle(), 90);
    EXPECT_EQ(scope.xSize(), 2);
    EXPECT_EQ(scope.ySize(), 6);

    PScope halfAround = box(0, 0, 6, 2, 180);
    // 180 + 90 = 270 lies outside the range and is carried over to -90, not clamped to 180; the
    // turn below does the same with -270 and 90.
    halfAround.turn(false);
    EXPECT_EQ(halfAround.angle(), -90);
    PScope back = box(0, 0, 6, 2, -180);
    back.turn(true);
    EXPECT_EQ(back.angle(), 90);

    // Two turns in one direction: the opposite corner, half a turn further.
    PScope twice = box(1, 1, 6, 2, 30);
    twice.turn(true);
    twice.turn(true);
    EXPECT_EQ(twice.angle(), -150);
    const PScope original = box(1, 1, 6, 2, 30);
    // In the box's own axes these points are (3, 1), the centre, and (5, 0.5), close to one end.
    // The point (3, 2) tested below lies about 0.13 outside the long edge, near enough to reveal a
    // small shift.
    const QVector3D inside[] = {{3.098F, 3.366F, 1}, {5.08F, 3.933F, 1}};
    for (const QVector3D& point : inside) {
        ASSERT_TRUE(original.contains(point));
        EXPECT_TRUE(twice.contains(point));
    }
    EXPECT_FALSE(twice.contains({3, 2, 1}));
    // The same rectangle also when the footprint is made anew from the turned values.
    twice.setAngle(twice.angle());
    for (const QVector3D& point : inside)
        EXPECT_TRUE(twice.contains(point));
    EXPECT_FALSE(twice.contains({3, 2, 1}));
}

TEST(PScope, DiffersByMoreThanAThousandth)
{
    PScope zero;
    PScope near;
    PScope far;
    // near differs from zero by exactly 0.001 in all seven values, which still counts as equal;
    // far exceeds that in one value only, which is enough.
    for (PScope* scope : {&zero, &near, &far}) {
        const float value = scope == &zero ? 0 : 0.001F;
        scope->setXSize(value);
        scope->setYSize(value);
        scope->setZSize(value);
        scope->setXPosition(value);
        scope->setYPosition(value);
        scope->setZPosition(value);
        scope->setAngle(value);
    }
    far.setZSize(0.0011F);
    EXPECT_FALSE(zero.differs(near));
    EXPECT_TRUE(zero.differs(far));
}

TEST(PBounds, AbsentKeysLoadAsZero)
{
    PBounds bounds;
    EXPECT_EQ(bounds.maxZ(), FLT_MAX);
    // Loading overwrites the defaults, so a box without stored limits is a point at the origin.
    ASSERT_TRUE(fromImage(memberMapBytes({}), bounds));
    EXPECT_EQ(bounds.minX(), 0);
    EXPECT_EQ(bounds.maxZ(), 0);
}

TEST(POptions, DefaultsAndDistrustedValues)
{
    // instance() reads the store when it creates the object, so an instance left by another test
    // has to go first.
    POptions::release();
    {
        SettingsStore store("POptions");
        store.clear();
        // Neither value is usable: a text where a number belongs gives scheme 0, and a window
        // count of 0 gives the default of 20.
        store.setValue("m_colors", "three");
        store.setValue("m_ipWindows", 0);
    }
    POptions* options = POptions::instance();
    EXPECT_TRUE(options->chargeability());
    EXPECT_FALSE(options->ipCurve());
    EXPECT_FALSE(options->yPositions());
    EXPECT_EQ(options->colors(), 0);
    EXPECT_EQ(options->ipWindows(), 20);

    options->setColors(2);
    options->setIpWindows(5);
    POptions::release();
    // A second release without an instance in between must not disturb the stored values.
    POptions::release();
    EXPECT_EQ(POptions::instance()->colors(), 2);
    EXPECT_EQ(POptions::instance()->ipWindows(), 5);
    POptions::release();
}

TEST(PColorRange, PlacesInnerColoursOnALogarithmicScale)
{
    POptions::release();
    // The test above leaves scheme 2 in the store, while the stops below are computed for the
    // first scheme.
    SettingsStore("POptions").clear();
    PColorRange range;
    range.setRange(1, 1000);
    const auto map = range.colorMap();
    const QVector<double> stops = map->colorStops();
    // The two end colours sit at 0 and 1; the others are the inner ones.
    const int inner = int(colorSchemes().first().second.size()) - 2;
    ASSERT_EQ(stops.size(), inner + 2);
    // The first scheme's inner colours sit at 1000^(i/(n-1)).
    for (int i = 1; i <= inner; ++i) {
        // Stops are linear positions between 1 and 1000, so the logarithmic value is mapped back.
        // Halfway, 1000^0.5 is about 31.6, and 30.6 / 999 gives a stop near 0.031.
        const double value = std::pow(1000.0, double(i) / (inner + 1));
        EXPECT_NEAR(stops.at(i), (value - 1) / 999, 1e-6);
    }
    POptions::release();
}
