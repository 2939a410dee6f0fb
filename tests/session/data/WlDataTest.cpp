#include "SessionBytes.h"
#include "core/storage/Streams.h"
#include "session/data/SWlConfiguration.h"

#include <gtest/gtest.h>

namespace {

SWlConfiguration twoProbeConfiguration()
{
    SWlRipConfiguration rip;
    rip.setEnabled(true);
    rip.setNames({"L[AM=1;MN=2]"});
    rip.setAElectrodes({1});
    rip.setBElectrodes({33});
    rip.setMElectrodes({2});
    rip.setNElectrodes({4});

    SWlConfiguration configuration;
    configuration.setElectrodes(32);
    configuration.setElectrodesSpacing(0.5F);
    configuration.setDepth(200);
    configuration.setMove(14.5F);
    configuration.setHubsDisabledElectrodes({{0, {7}}, {1, {}}});
    configuration.setWlRipConfiguration(rip);
    return configuration;
}

const QByteArray unusedSpBytes = memberMapBytes({
    {"m_names", imageVariant(stringListBytes({}))},
    {"m_nElectrodes", electrodesImage("")},
    {"m_mElectrodes", electrodesImage("")},
    {"m_enabled", boolVariant(false)},
});

const QByteArray ripBytes = memberMapBytes({
    {"m_names", imageVariant(stringListBytes({"L[AM=1;MN=2]"}))},
    {"m_nElectrodes", electrodesImage("04")},
    {"m_mElectrodes", electrodesImage("02")},
    {"m_enabled", boolVariant(true)},
    {"m_bElectrodes", electrodesImage("21")},
    {"m_aElectrodes", electrodesImage("01")},
});

const QByteArray configurationBytes = memberMapBytes({
    {"m_wlSpConfiguration", imageVariant(unusedSpBytes)},
    {"m_wlRipConfiguration", imageVariant(ripBytes)},
    {"m_move", floatVariant("402D000000000000")},
    // Hub 1 with no electrode, then hub 0 with electrode 7.
    {"m_hubsDisabledElectrodes", imageVariant(hex("00000002  01 00000000  00 00000001 07"))},
    {"m_electrodesSpacing", floatVariant("3FE0000000000000")},
    {"m_electrodes", intVariant(32)},
    {"m_depth", floatVariant("4069000000000000")},
});

} // namespace

TEST(WlConfiguration, StoredFormIsPinnedAndReadsBack)
{
    EXPECT_EQ(toImage(twoProbeConfiguration()), configurationBytes);

    SWlConfiguration loaded;
    ASSERT_TRUE(fromImage(configurationBytes, loaded));
    EXPECT_EQ(loaded.electrodes(), 32);
    EXPECT_EQ(loaded.electrodesSpacing(), 0.5F);
    EXPECT_EQ(loaded.depth(), 200.0F);
    EXPECT_EQ(loaded.move(), 14.5F);
    const QMap<quint8, QSet<quint8>> disabled{{0, {7}}, {1, {}}};
    EXPECT_EQ(loaded.hubsDisabledElectrodes(), disabled);
    const SWlRipConfiguration& rip = loaded.wlRipConfiguration();
    EXPECT_TRUE(rip.isEnabled());
    EXPECT_EQ(rip.names(), QStringList{"L[AM=1;MN=2]"});
    EXPECT_EQ(rip.aElectrodes(), QVector<quint8>{1});
    EXPECT_EQ(rip.bElectrodes(), QVector<quint8>{33});
    EXPECT_EQ(rip.mElectrodes(), QVector<quint8>{2});
    EXPECT_EQ(rip.nElectrodes(), QVector<quint8>{4});
    EXPECT_FALSE(loaded.wlSpConfiguration().isEnabled());
    EXPECT_TRUE(loaded.wlSpConfiguration().names().isEmpty());
}

TEST(WlConfiguration, SpacingsThatAFloatCannotHoldComeBackExactly)
{
    for (const float spacing : {0.1F, 0.3F, 0.7F}) {
        SWlConfiguration configuration;
        configuration.setElectrodesSpacing(spacing);
        SWlConfiguration loaded;
        ASSERT_TRUE(fromImage(toImage(configuration), loaded));
        EXPECT_EQ(loaded.electrodesSpacing(), spacing);
    }
}

TEST(WlConfiguration, AbsentKeysEmptyWhatTheObjectHeld)
{
    SWlConfiguration loaded = twoProbeConfiguration();
    ASSERT_TRUE(fromImage(memberMapBytes({{"m_depth", floatVariant("4024000000000000")}}), loaded));
    EXPECT_EQ(loaded.depth(), 10.0F);
    EXPECT_EQ(loaded.electrodes(), 0);
    EXPECT_EQ(loaded.move(), 0.0F);
    EXPECT_TRUE(loaded.hubsDisabledElectrodes().isEmpty());
    EXPECT_FALSE(loaded.wlRipConfiguration().isEnabled());
    EXPECT_TRUE(loaded.wlRipConfiguration().names().isEmpty());
    EXPECT_TRUE(loaded.wlRipConfiguration().aElectrodes().isEmpty());
}

TEST(WlConfiguration, ADamagedProbeTableIsReported)
{
    QByteArray cut = configurationBytes;
    const int ripAt = cut.indexOf(ripBytes);
    ASSERT_GT(ripAt, 0);
    // The table's image keeps its length but loses the last electrode count.
    cut.replace(ripAt + ripBytes.size() - 5, 5, QByteArray(5, '\xFF'));
    SWlConfiguration loaded;
    EXPECT_FALSE(fromImage(cut, loaded));
}
