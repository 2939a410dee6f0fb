/*
 * Checks the texts and properties that Array gives for its types 0 to 7, and its fallbacks for the
 * numbers just outside that range.
 */
#include "compiler/Array.h"

#include <gtest/gtest.h>

TEST(Array, SchemesShowTheElectrodeOrderAndItsDistances)
{
    const struct
    {
        int type;
        bool reciprocal;
        // The reciprocal form swaps the current electrodes A and B with M and N: type 0 turns from
        // A M N B into M A B N. The infinity sign marks the distance to a remote electrode.
        const char* scheme;
    } cases[] = {
        {0, false, "[A] <-- Level --> [M] <-- Spacing --> [N] <-- Level --> [B]"},
        {0, true, "[M] <-- Level --> [A] <-- Spacing --> [B] <-- Level --> [N]"},
        {1, false, "[A] <-- Spacing --> [B] <-- Level --> [M] <-- Spacing --> [N]"},
        {2, true, "[M] <-- Level --> [A] <-- Spacing --> [B] <-- \u221E --> [N]"},
        {3, false, "[A] <-- \u221E --> [M] <-- Spacing --> [N] <-- Level --> [B]"},
        {4, false, "[A] <-- \u221E --> [M] <-- Level --> [B] <-- \u221E --> [N]"},
        {4, true, "[M] <-- \u221E --> [A] <-- Level --> [N] <-- \u221E --> [B]"},
        {5, false, "[A] <-- Level --> [M] <-- Level --> [N] <-- Level --> [B]"},
        {6, false, "[A] <-- Level --> [B] <-- Level --> [M] <-- Level --> [N]"},
        {7, true, "[M] <-- Level --> [A] <-- Level --> [N] <-- Level --> [B]"},
        {8, false, "???"},
        {-1, true, "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Array::scheme(c.type, c.reciprocal), QString::fromUtf8(c.scheme)) << c.type << c.reciprocal;
}

TEST(Array, NamesAndRemoteElectrodes)
{
    EXPECT_EQ(Array::name(-1), "Unknown");
    EXPECT_EQ(Array::name(8), "Unknown");
    EXPECT_EQ(Array::name(3), "Reverse Pole-Dipole");

    const QStringList expected{"Schlumberger", "Dipole-Dipole", "Forward Pole-Dipole", "Reverse Pole-Dipole",
                               "Pole-Pole",    "Wenner Alpha",  "Wenner Beta",         "Wenner Gamma"};
    EXPECT_EQ(Array::names(), expected);
    // A second call must give the same list, not one that has grown.
    EXPECT_EQ(Array::names(), expected);

    // Types 2 to 4 are the arrays with a pole; the loop also tries one number past each end.
    for (int type = -1; type <= 8; ++type)
        EXPECT_EQ(Array::usesRemoteElectrodes(type), type >= 2 && type <= 4) << type;
}
