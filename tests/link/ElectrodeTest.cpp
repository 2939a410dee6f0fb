/*
 * Fixes how an electrode is shown, compared and streamed. Its hub counts from 0 in storage and
 * from 1 in text.
 */
#include "core/Electrode.h"

#include "core/storage/Streams.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

TEST(Electrode, ShowsTheHubCountedFromOneOnlyWhenAsked)
{
    const struct
    {
        // The last case needs a sum wider than a byte: 255 + 1 must show as 256, not wrap to 0.
        Electrode electrode;
        QString withHub;
        QString withoutHub;
    } cases[] = {
        {Electrode(), "1:0", "0"},
        {Electrode(1, 7), "2:7", "7"},
        {Electrode(255, 255), "256:255", "255"},
    };
    for (const auto& [electrode, withHub, withoutHub] : cases) {
        EXPECT_EQ(electrode.toString(true), withHub);
        EXPECT_EQ(electrode.toString(false), withoutHub);
    }
}

TEST(Electrode, OrdersByHubFirstAsUnsignedBytes)
{
    EXPECT_LT(Electrode(0, 255), Electrode(1, 0));
    EXPECT_GT(Electrode(2, 3), Electrode(1, 200));
    // As a signed byte 200 would be -56 and sort before 5.
    EXPECT_LT(Electrode(0, 5), Electrode(0, 200));
    EXPECT_LE(Electrode(0, 9), Electrode(0, 9));
    EXPECT_GE(Electrode(0, 9), Electrode(0, 9));
    EXPECT_NE(Electrode(0, 9), Electrode(1, 9));
}

TEST(Electrode, StreamsAsHubThenNumber)
{
    // Two bytes without any count: 200 is C8.
    EXPECT_EQ(toImage(Electrode(1, 200)), hex("01 C8"));
    EXPECT_EQ(toImage(Electrode(255, 255)), hex("FF FF"));
    Electrode read;
    ASSERT_TRUE(fromImage(hex("01 C8"), read));
    EXPECT_EQ(read, Electrode(1, 200));
}
