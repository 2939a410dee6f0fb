/*
 * Checks that valueText and isNoValue agree on what is missing: FLT_MAX and NaN of either sign
 * give empty text, while -FLT_MAX and both infinities are shown as values.
 */
#include "core/NoValue.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(NoValue, OnlyTheMarkAndNotANumberShowAsNothing)
{
    struct Case
    {
        float value;
        QString text;
    };
    const Case cases[] = {{FLT_MAX, ""},     {NAN, ""},
                          {-NAN, ""},        {-FLT_MAX, "-340282346638528859811704183484516925440.000"},
                          {INFINITY, "inf"}, {-INFINITY, "-inf"},
                          {0, "0.000"},      {12.34567F, "12.346"},
                          {-3.25F, "-3.250"}};
    for (const Case& test : cases) {
        EXPECT_EQ(valueText(test.value, 3), test.text) << test.value;
        EXPECT_EQ(isNoValue(test.value), test.text.isEmpty()) << test.value;
    }
}
