/*
 * Collects at least three positions from SGps and checks, from each one to the next, that they
 * lead east at 1.2 m/s.
 */
#include "core/SGps.h"

#include <QGeoPositionInfoSource>
#include <QSignalSpy>

#include <gmock/gmock.h>

TEST(WalkingGps, IsTheDefaultSourceOfSGpsAndWalksAStraightLine)
{
    // The plugin lies outside the toolkit's plugin path; only this variable leads to it.
    ASSERT_TRUE(qEnvironmentVariable("QT_PLUGIN_PATH").endsWith("/plugins"))
        << "run through ctest, which points QT_PLUGIN_PATH at the build's plugins";
    EXPECT_THAT(QGeoPositionInfoSource::availableSources(), testing::Contains("ombrel-walking"));

    // The spy is connected before the updates start, so that it cannot miss the first position.
    QSignalSpy positions(SGps::instance(), &SGps::s_geoPosition);
    SGps::instance()->startUpdates();
    // The five seconds apply to each wait, not to the whole collection.
    while (positions.size() < 3)
        ASSERT_TRUE(positions.wait(5000));
    SGps::instance()->stopUpdates();

    QVector<QGeoPositionInfo> track;
    for (const QList<QVariant>& arguments : positions)
        track << arguments.first().value<QGeoPositionInfo>();
    EXPECT_TRUE(track.first().coordinate().isValid());
    for (int i = 1; i < track.size(); ++i) {
        const QGeoCoordinate from = track[i - 1].coordinate();
        const QGeoCoordinate to = track[i].coordinate();
        EXPECT_GT(to.longitude(), from.longitude()) << "walking east";
        EXPECT_NEAR(to.latitude(), from.latitude(), 1e-5) << "along a parallel";
        // Speed comes from the positions' own timestamps, so late delivery does not distort it:
        // 1000 ms apart, two positions must lie about 1.19 to 1.21 m apart.
        const double seconds = track[i - 1].timestamp().msecsTo(track[i].timestamp()) / 1000.0;
        EXPECT_NEAR(from.distanceTo(to) / seconds, 1.2, 0.01) << "at a walker's pace";
    }
}
