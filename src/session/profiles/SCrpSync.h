#pragma once

#include "session/data/eri/SEriDataUnit.h"

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QList>
#include <QObject>
#include <QVector>

#include <functional>
#include <optional>

/// Gives every profiling result a time and a place. Results come as fast as the instrument answers, fixes at
/// the receiver's own rate: a result is stamped at once with the last fix's time plus the time since that
/// fix came, held back, and placed at the next fix on the straight line between the two fixes, in
/// proportion to its time. Invalid fixes are passed over: held results wait for the next valid one.
class SCrpSync : public QObject
{
    Q_OBJECT

public:
    /// Milliseconds of a clock that only goes forward.
    using Clock = std::function<qint64()>;

    /// Without a clock, the system's monotonic one.
    explicit SCrpSync(QObject* parent = nullptr, Clock clock = {});

    /// Stamps `unit` and holds a copy of it.
    void addEriDataUnit(SEriDataUnit& unit);

    /// Places the held results between the last valid fix and this one and hands them on.
    void setGeoPosition(const QGeoPositionInfo& geoPositionInfo);

    /// Hands on the held results at once, at the last valid fix, their time stamps kept: for a session
    /// that is being left, which would otherwise lose all it measured since that fix.
    void release();

    int pendingCount() const { return m_eriData.size(); }

signals:
    /// In measuring order, each with its place in full precision beside the one stored in the unit.
    void s_eriData(const QList<SEriDataUnit>& eriData, const QVector<QGeoCoordinate>& coordinates);

private:
    void emitHeld(const QVector<QGeoCoordinate>& coordinates);

    QGeoPositionInfo m_geoPositionInfo; ///< The last valid fix.
    Clock m_clock;
    std::optional<qint64> m_fixTime; ///< On m_clock, when that fix came.
    QList<SEriDataUnit> m_eriData;   ///< Stamped, not yet placed.
};

/// A longitude brought into [-180, 180] degrees.
double normalizedLongitude(double degrees);
