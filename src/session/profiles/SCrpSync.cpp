/*
 * Holds measured units between two position fixes and sends them on with interpolated coordinates.
 * addEriDataUnit stamps a unit relative to the last valid fix, and setGeoPosition or release then
 * places the whole batch and empties it through emitHeld. Stamp and interpolation share the fix's
 * own time scale; m_clock supplies just the time passed since the fix arrived.
 */
#include "session/profiles/SCrpSync.h"

#include <QElapsedTimer>

#include <cmath>
#include <memory>

SCrpSync::SCrpSync(QObject* parent, Clock clock)
    : QObject(parent)
    , m_clock(std::move(clock))
{
    if (!m_clock) {
        // Shared, because a std::function must be copyable; the timer lives as long as the clock
        // that captured it.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
}

void SCrpSync::addEriDataUnit(SEriDataUnit& unit)
{
    SOutputEriDataUnit output = unit.outputEriDataUnit();
    // A fix of 12:00:00 that came at clock 5000 stamps a result at clock 5400 with 12:00:00.400.
    const qint64 elapsed = m_fixTime ? m_clock() - *m_fixTime : 0;
    output.setTimeStamp(m_geoPositionInfo.timestamp().addMSecs(elapsed));
    unit.setOutputEriDataUnit(output);
    m_eriData.append(unit);
}

void SCrpSync::setGeoPosition(const QGeoPositionInfo& geoPositionInfo)
{
    if (!geoPositionInfo.isValid())
        return;

    QVector<QGeoCoordinate> coordinates;
    if (!m_eriData.isEmpty()) {
        const QDateTime t0 = m_geoPositionInfo.timestamp();
        const double lat0 = m_geoPositionInfo.coordinate().latitude();
        const double lon0 = m_geoPositionInfo.coordinate().longitude();
        const double lat1 = geoPositionInfo.coordinate().latitude();
        const double lon1 = geoPositionInfo.coordinate().longitude();
        // Across the date line the short way is the one travelled.
        const double dLon = normalizedLongitude(lon1 - lon0);
        const double d = double(t0.msecsTo(geoPositionInfo.timestamp()));
        coordinates.reserve(m_eriData.size());
        for (SEriDataUnit& unit : m_eriData) {
            SOutputEriDataUnit output = unit.outputEriDataUnit();
            QGeoCoordinate coordinate(lat1, lon1);
            // Two fixes of one time leave no time to divide: the held results are where the new one is.
            if (d > 0) {
                // With fixes 1000 ms apart at latitudes 10.0 and 10.2, a result stamped 250 ms
                // after the first lies at 10.05. For longitudes 179.9 and -179.9, dLon is 0.2 and
                // not -359.8.
                const double g = double(t0.msecsTo(output.timeStamp()));
                coordinate =
                    QGeoCoordinate(lat0 + g * (lat1 - lat0) / d, normalizedLongitude(lon0 + g * dLon / d));
            }
            output.setLatitude(float(coordinate.latitude()));
            output.setLongitude(float(coordinate.longitude()));
            unit.setOutputEriDataUnit(output);
            coordinates.append(coordinate);
        }
    }

    // Replaced after the loop, which still needs the old fix, and before the signal, so that a
    // unit added by a handler is stamped from the new one.
    m_geoPositionInfo = geoPositionInfo;
    m_fixTime = m_clock();
    emitHeld(coordinates);
}

void SCrpSync::release()
{
    // Without a valid fix there is no place to give, so the units stay held.
    if (m_eriData.isEmpty() || !m_geoPositionInfo.isValid())
        return;
    const QGeoCoordinate last = m_geoPositionInfo.coordinate();
    QVector<QGeoCoordinate> coordinates(m_eriData.size(), QGeoCoordinate(last.latitude(), last.longitude()));
    for (SEriDataUnit& unit : m_eriData) {
        SOutputEriDataUnit output = unit.outputEriDataUnit();
        output.setLatitude(float(last.latitude()));
        output.setLongitude(float(last.longitude()));
        unit.setOutputEriDataUnit(output);
    }
    emitHeld(coordinates);
}

void SCrpSync::emitHeld(const QVector<QGeoCoordinate>& coordinates)
{
    if (m_eriData.isEmpty())
        return;
    // Taken first, so that a handler that adds a unit adds it to the next batch.
    const QList<SEriDataUnit> units = std::exchange(m_eriData, {});
    emit s_eriData(units, coordinates);
}

double normalizedLongitude(double degrees)
{
    // 190 becomes -170 and -190 becomes 170; fmod keeps the sign of its input, hence the
    // correction below. 180 itself comes out as -180.
    double result = std::fmod(degrees + 180.0, 360.0);
    if (result < 0)
        result += 360.0;
    return result - 180.0;
}
