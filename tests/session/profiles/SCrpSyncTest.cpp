/*
 * Checks how held measurement results get their time and place from the position fixes around
 * them, on a millisecond clock that the tests set by hand. The fixture feeds results in through
 * measureAt() and fixes through setGeoPosition(), then reads the emitted batches back from a
 * signal spy. A batch leaves when a second valid fix arrives or when release() is called, so a
 * first fix comes before the results.
 */
#include "session/profiles/SCrpSync.h"

#include "ProfilesFixtures.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

const QDateTime start(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

QGeoPositionInfo fix(double latitude, double longitude, qint64 msecs)
{
    return QGeoPositionInfo(QGeoCoordinate(latitude, longitude), start.addMSecs(msecs));
}

/// A synchroniser on a clock that the test moves.
class Sync : public testing::Test
{
protected:
    // The clock lambda reads now through this, so assigning the member moves the time. The member
    // is declared before sync and is therefore set when sync is built.
    Sync()
        : sync(nullptr, [this] { return now; })
        , batches(&sync, &SCrpSync::s_eriData)
    {
    }

    void measureAt(qint64 msecs)
    {
        now = msecs;
        SEriDataUnit unit = crpResult(0, {});
        sync.addEriDataUnit(unit);
    }

    QList<SEriDataUnit> batch(int index) const
    {
        return batches.at(index).at(0).value<QList<SEriDataUnit>>();
    }
    // The second signal argument carries the coordinates as doubles, while the units are compared
    // at float precision.
    QVector<QGeoCoordinate> places(int index) const
    {
        return batches.at(index).at(1).value<QVector<QGeoCoordinate>>();
    }

    qint64 now = 0;
    SCrpSync sync;
    QSignalSpy batches;
};

} // namespace

TEST_F(Sync, PlacesHeldResultsInProportionToTheirTime)
{
    sync.setGeoPosition(fix(50, 10, 0));
    EXPECT_EQ(batches.size(), 0) << "nothing held yet";
    measureAt(0);
    measureAt(250);
    measureAt(500);
    now = 700; // The next fix comes later than its own time stamp says; only stamps count.
    sync.setGeoPosition(fix(50.001, 10.002, 1000));
    ASSERT_EQ(batches.size(), 1);
    const QList<SEriDataUnit> units = batch(0);
    ASSERT_EQ(units.size(), 3);
    // The fixes are 1000 ms apart, so the result at 250 ms lies a quarter of the way: 50.00025 and
    // 10.0005.
    const double fractions[] = {0, 0.25, 0.5};
    for (int i = 0; i < 3; ++i) {
        const SOutputEriDataUnit& output = units[i].outputEriDataUnit();
        EXPECT_EQ(output.timeStamp(), start.addMSecs(i * 250)) << i;
        EXPECT_FLOAT_EQ(output.latitude(), float(50 + 0.001 * fractions[i])) << i;
        EXPECT_FLOAT_EQ(output.longitude(), float(10 + 0.002 * fractions[i])) << i;
        EXPECT_DOUBLE_EQ(places(0)[i].latitude(), 50 + 0.001 * fractions[i]) << "kept in full";
    }
    EXPECT_EQ(sync.pendingCount(), 0);
}

TEST_F(Sync, InvalidFixesLeaveTheResultsWaiting)
{
    sync.setGeoPosition(fix(50, 10, 0));
    measureAt(100);
    sync.setGeoPosition(QGeoPositionInfo());
    EXPECT_EQ(batches.size(), 0);
    now = 1100;
    measureAt(1100);
    EXPECT_EQ(sync.pendingCount(), 2);
    sync.setGeoPosition(fix(50, 10.002, 2000));
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batch(0).size(), 2);
    EXPECT_EQ(batch(0)[1].outputEriDataUnit().timeStamp(), start.addMSecs(1100)) << "from the last valid fix";
    // 1100 of the 2000 ms between the valid fixes is 0.55, giving longitude 10.0011.
    EXPECT_FLOAT_EQ(batch(0)[1].outputEriDataUnit().longitude(), float(10 + 0.002 * 0.55));
}

TEST_F(Sync, FixesOfOneTimeGiveTheNewPlace)
{
    sync.setGeoPosition(fix(50, 10, 1000));
    measureAt(10);
    // Equal stamps leave an interval of zero, for which no fraction can be formed.
    sync.setGeoPosition(fix(51, 11, 1000));
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batch(0)[0].outputEriDataUnit().latitude(), 51);
    EXPECT_EQ(batch(0)[0].outputEriDataUnit().longitude(), 11);
}

TEST_F(Sync, CrossesTheDateLineTheShortWay)
{
    sync.setGeoPosition(fix(0, 179.999, 0));
    measureAt(500);
    // The fixes are 0.002 degrees apart over the date line. A plain mean of the two longitudes
    // would be 0, on the other side of the globe.
    sync.setGeoPosition(fix(0, -179.999, 1000));
    ASSERT_EQ(batches.size(), 1);
    const double longitude = places(0)[0].longitude();
    EXPECT_NEAR(std::fabs(longitude), 180, 1e-9) << longitude;
    EXPECT_EQ(normalizedLongitude(190), -170);
    EXPECT_EQ(normalizedLongitude(-190), 170);
}

TEST_F(Sync, ReleasesWhatItHoldsAtTheLastFix)
{
    sync.release();
    EXPECT_EQ(batches.size(), 0);
    sync.setGeoPosition(fix(50, 10, 0));
    measureAt(300);
    measureAt(600);
    sync.release();
    ASSERT_EQ(batches.size(), 1);
    ASSERT_EQ(batch(0).size(), 2);
    // With no later fix the time still runs on from the stamp by the clock, but the place stays
    // that of the fix.
    EXPECT_EQ(batch(0)[1].outputEriDataUnit().timeStamp(), start.addMSecs(600));
    EXPECT_EQ(batch(0)[1].outputEriDataUnit().latitude(), 50);
    EXPECT_EQ(sync.pendingCount(), 0);
}
