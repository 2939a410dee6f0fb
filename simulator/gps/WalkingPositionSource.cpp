/*
 * Simulates a GPS receiver with a timer and a great-circle step. Starting updates or requesting a
 * single one queues step(), which moves the coordinate by the time elapsed since the last fix,
 * stores the new fix and emits it. The timer then repeats step() until updates are stopped. The
 * factory methods at the end are the way Qt obtains this source.
 */
#include "WalkingPositionSource.h"

#include "WalkingPositionFactory.h"

#include <QDateTime>

namespace {

/// In metres per second, due east.
constexpr double speed = 1.2;
constexpr double azimuth = 90;
/// In milliseconds, when the program asks for no interval of its own.
constexpr int defaultInterval = 1000;
constexpr int shortestInterval = 100;

} // namespace

WalkingPositionSource::WalkingPositionSource(QObject* parent)
    : QGeoPositionInfoSource(parent)
    , m_coordinate(47.3769, 8.5417, 410)
{
    m_timer.setInterval(defaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &WalkingPositionSource::step);
}

void WalkingPositionSource::setUpdateInterval(int milliseconds)
{
    // A positive request is raised to at least 100 ms, so 50 becomes 100; zero or less is stored
    // as 0, and the timer then runs at 1000 ms.
    QGeoPositionInfoSource::setUpdateInterval(milliseconds > 0 ? std::max(milliseconds, shortestInterval)
                                                               : 0);
    m_timer.setInterval(updateInterval() > 0 ? updateInterval() : defaultInterval);
}

QGeoPositionInfo WalkingPositionSource::lastKnownPosition(bool /*fromSatellitePositioningMethodsOnly*/) const
{
    return m_last;
}

QGeoPositionInfoSource::PositioningMethods WalkingPositionSource::supportedPositioningMethods() const
{
    return SatellitePositioningMethods;
}

int WalkingPositionSource::minimumUpdateInterval() const
{
    return shortestInterval;
}

QGeoPositionInfoSource::Error WalkingPositionSource::error() const
{
    return NoError;
}

void WalkingPositionSource::startUpdates()
{
    if (!m_timer.isActive()) {
        m_timer.start();
        // Gives the first fix without waiting a whole interval, and only after the caller has
        // returned to the event loop.
        QTimer::singleShot(0, this, &WalkingPositionSource::step);
    }
}

void WalkingPositionSource::stopUpdates()
{
    m_timer.stop();
}

void WalkingPositionSource::requestUpdate(int /*timeout*/)
{
    QTimer::singleShot(0, this, &WalkingPositionSource::step);
}

void WalkingPositionSource::step()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The distance comes from the clock and not from the interval, so a late tick loses no ground:
    // 1500 ms after the last fix gives 1.2 * 1500 / 1000 = 1.8 m. The first call has no earlier
    // fix and reports the start point itself.
    if (m_last.isValid())
        m_coordinate =
            m_coordinate.atDistanceAndAzimuth(speed * m_last.timestamp().msecsTo(now) / 1000.0, azimuth);
    m_last = QGeoPositionInfo(m_coordinate, now);
    m_last.setAttribute(QGeoPositionInfo::GroundSpeed, speed);
    m_last.setAttribute(QGeoPositionInfo::Direction, azimuth);
    m_last.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 2.5);
    m_last.setAttribute(QGeoPositionInfo::VerticalAccuracy, 5);
    emit positionUpdated(m_last);
}

QGeoPositionInfoSource* WalkingPositionFactory::positionInfoSource(QObject* parent)
{
    return new WalkingPositionSource(parent);
}

QGeoSatelliteInfoSource* WalkingPositionFactory::satelliteInfoSource(QObject* /*parent*/)
{
    return nullptr;
}

QGeoAreaMonitorSource* WalkingPositionFactory::areaMonitor(QObject* /*parent*/)
{
    return nullptr;
}
