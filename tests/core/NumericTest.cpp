/*
 * Pins the results of the numeric helpers and of the focus calculation, many of them as exact
 * floating-point values, so a change in precision or in the order of operations can fail a test.
 * Points lie on the x axis unless written out, with the depth in z.
 */
#include "core/Numeric.h"

#include "core/Electrode.h"
#include "core/Focus.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

QVector3D at(float x, float depth = 0)
{
    return {x, 0, depth};
}

} // namespace

TEST(Numeric, CoefficientOfVariationIsPositiveAndFromTheSampleVariance)
{
    // The squared deviations from the mean 2.5 add up to 5. Divided by n - 1 = 3 their root is
    // 1.291, which is 51.64 percent of the mean.
    EXPECT_FLOAT_EQ(coefficientOfVariation({1, 2, 3, 4}), 51.63978F);
    EXPECT_EQ(coefficientOfVariation({-1, -2, -3}), 50);
    EXPECT_EQ(coefficientOfVariation({0}), 0);
}

TEST(Numeric, GeometricFactorGoesFromHalfSpaceToFullSpaceWithDepth)
{
    // 1/AM - 1/BM - 1/AN + 1/BN is 1 - 0.5 - 0.5 + 1 = 1, which leaves 2 pi. At a depth of 500 the
    // surface hardly counts and the factor nears 4 pi.
    EXPECT_EQ(geometricFactor(at(0), at(3), at(1), at(2)), 6.2831855F);
    EXPECT_NEAR(geometricFactor(at(0, 500), at(3, 500), at(1, 500), at(2, 500)), 12.566, 0.001);
}

TEST(Numeric, StackingRemovesDriftAndPolarity)
{
    // The first stack counts as its mean, 2. Halfway between 2 and 3 is 2.5, and half the distance
    // from there to -1.5 is 2; the other two triples give 2 as well.
    const QList<QVector<float>> stacks = {{1, 3}, {-1.5}, {3}, {-0.5}, {4}};
    EXPECT_EQ(driftCorrectedDifferences(QVector<quint32>{0, 1, 2, 3, 4}, stacks), QVector<float>(3, 2));
    EXPECT_EQ(driftCorrectedDifferences(QVector<qint32>{0, 1, 2, 3, 4, 5, 6}, stacks).size(), 3);

    QVector<quint32> many(300);
    // Five stacks give three differences, but 300 give 253 and not 298: the number is capped.
    EXPECT_EQ(driftCorrectedDifferences(many, QVector<QVector<float>>(300).toList()).size(), 253);
}

TEST(Numeric, TimeStampsCountOnPastTheSignBit)
{
    // The stamps are evenly spaced once the sign bit is read as part of the number. Halfway
    // between 1 and 1.5 is 1.25, and half the distance to -0.75 is 1.
    const QVector<qint32> stamps = {0x7FFF0000, qint32(0x80000000), qint32(0x80010000)};
    EXPECT_NEAR(driftCorrectedDifferences(stamps, {{1}, {-0.75}, {1.5}}).value(0), 1, 0.001);
}

TEST(Numeric, RoundingGoesUpAtTheHalfAndLeavesTheUnroundable)
{
    EXPECT_EQ(roundToThousandths(2.0006F), 2.001);
    EXPECT_EQ(roundToThousandths(-1.2346F), -1.235);
    // Up means towards plus infinity, so a negative half loses magnitude.
    EXPECT_EQ(roundToThousandths(-1.2345F), -1.234);
    // FLT_MAX marks a missing value and has to come through unchanged.
    EXPECT_EQ(roundToThousandths(FLT_MAX), FLT_MAX);
    EXPECT_EQ(roundToThousandths(-1e17F), -1e17F);
    EXPECT_TRUE(std::isnan(roundToThousandths(NAN)));
}

TEST(Numeric, MedianLeavesOutNan)
{
    EXPECT_EQ(median({3, NAN, 1, 2}), 2);
    EXPECT_EQ(median({4, 1, NAN, 3, 2}), 2.5);
    EXPECT_TRUE(std::isnan(median({})));
}

TEST(Focus, KnownArrays)
{
    // The expected depths are binary fractions, 0.5185546875 being 531/1024, so they can be
    // compared exactly.
    EXPECT_EQ(calculateFocus(at(0), at(3), at(1), at(2)), at(1.5, 0.5185546875)) << "Wenner";
    EXPECT_EQ(calculateFocus(at(1), at(0), at(2), at(3)), at(1.5, 0.416015625)) << "dipole-dipole";
    EXPECT_EQ(calculateFocus(at(0), at(-9000), at(1), at(9000)), at(0.5, 0.865234375)) << "pole-pole";
    EXPECT_EQ(calculateFocus(at(-1), at(1), {0, 1, 0}, {0, 3, 0}), QVector3D(0, 1, 0)) << "symmetric";
    EXPECT_EQ(calculateFocus(at(0, 5), at(3), at(1), at(2)), at(1.5, 1.25)) << "buried";
    EXPECT_EQ(calculateFocus(at(0), at(0), at(0), at(0)), at(0)) << "degenerate";
}

TEST(Focus, TheFirstGeometryFixesTheDepthOfItsCentimetre)
{
    const float first = calculateFocus(at(0), at(21), at(7), at(14)).z();
    // These positions round to the same centimetres as the first array, so its depth is given
    // again; the order of the calls matters.
    EXPECT_EQ(calculateFocus(at(0), at(21.004F), at(7.002F), at(14.002F)).z(), first);
    EXPECT_NE(calculateFocus(at(0), at(21.03F), at(7.01F), at(14.02F)).z(), first);
}

TEST(Numeric, MeanAndNegationFollowTheFloatingPointRules)
{
    EXPECT_EQ(mean({1, 2, 3, 4}), 2.5F);
    EXPECT_TRUE(std::isnan(mean({})));

    QVector<float> values = {0, 1.5F, -2};
    negateValues(values);
    EXPECT_EQ(values, (QVector<float>{-0.0F, -1.5F, 2}));
    // 0 and -0 compare equal, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(values[0])) << "0 becomes -0";
}

TEST(Numeric, HashesShareABucketToTheCentimetre)
{
    // Hub 1 times 256 plus electrode 5; the seed is then combined by exclusive or.
    EXPECT_EQ(electrodeHash(Electrode(1, 5), 0), 261U);
    EXPECT_EQ(electrodeHash(Electrode(1, 5), 7), 261U ^ 7U);

    EXPECT_EQ(pointHash({1.001F, 2, -3.004F}, 3), pointHash({1.004F, 2.001F, -3.002F}, 3));
    EXPECT_EQ(pointHash({1, 2, 3}, 3), qHash(QStringLiteral("1.00 2.00 3.00"), 3));
    EXPECT_NE(pointHash({1, 2, 3}, 3), pointHash({1.01F, 2, 3}, 3));

    // Equal points hash alike, also where one of them has a negative zero.
    EXPECT_EQ(pointHash({-0.0F, 2, -0.0F}, 3), pointHash({0, 2, 0}, 3));
    const QSet<QVector3D> seen{{0, 1, 0}};
    EXPECT_TRUE(seen.contains({-0.0F, 1, -0.0F}));
}
