#include "core/ColorSchemes.h"

#include <gtest/gtest.h>

// The settings keep a scheme by its place in the list, so names, order and colours stay as they are.
TEST(ColorSchemes, KeepTheirPlacesNamesAndColours)
{
    const QVector<ColorScheme>& schemes = colorSchemes();
    ASSERT_EQ(schemes.size(), 3);
    const std::pair<const char*, QVector<QColor>> expected[] = {
        {"RAINBOW", {Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::red}},
        {"RES2DINV",
         {Qt::blue, Qt::cyan, Qt::green, Qt::darkGreen, Qt::yellow, QColor(192, 128, 0), Qt::red,
          QColor(128, 0, 255)}},
        {"X2IPI", {Qt::darkGray, Qt::blue, Qt::green, Qt::yellow, QColor(255, 128, 255), Qt::red}},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(schemes[i].first, expected[i].first);
        EXPECT_EQ(schemes[i].second, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(&colorSchemes(), &schemes);
}
