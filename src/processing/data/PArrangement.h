#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/SEriSettings.h"

#include <QGeoPositionInfo>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVector3D>

/// What a project keeps of the session that one data set came from: where every electrode of every hub lay,
/// their grounding resistances, the measuring settings, the model and schedule names, the instrument's
/// errors and the GPS fix. Positions in metres (z is the depth), resistances in Ohm.
class PArrangement : public Persistent
{
public:
    using Positions = QMap<quint8, QMap<quint8, QVector3D>>;
    using Resistances = QMap<quint8, QMap<quint8, float>>;
    using ErrorRecords = QList<QPair<QString, QStringList>>;

    const Positions& hubsElectrodesPositions() const { return m_hubsElectrodesPositions; }
    const Resistances& hubsElectrodesResistances() const { return m_hubsElectrodesResistances; }
    const SEriSettings& eriSettings() const { return m_eriSettings; }
    const QString& instrumentName() const { return m_instrumentName; }
    const QString& scheduleFileName() const { return m_scheduleFileName; }
    const ErrorRecords& errorRecords() const { return m_errorRecords; }
    const QGeoPositionInfo& geoPosition() const { return m_geoPosition; }

    void setHubsElectrodesPositions(const Positions& positions) { m_hubsElectrodesPositions = positions; }
    void setHubsElectrodesResistances(const Resistances& resistances)
    {
        m_hubsElectrodesResistances = resistances;
    }
    void setEriSettings(const SEriSettings& settings) { m_eriSettings = settings; }
    void setInstrumentName(const QString& name) { m_instrumentName = name; }
    void setScheduleFileName(const QString& name) { m_scheduleFileName = name; }
    void setErrorRecords(const ErrorRecords& records) { m_errorRecords = records; }
    void setGeoPosition(const QGeoPositionInfo& position) { m_geoPosition = position; }

protected:
    void listMembers(MemberMap& map) override;

private:
    Positions m_hubsElectrodesPositions;
    Resistances m_hubsElectrodesResistances;
    SEriSettings m_eriSettings;
    QString m_instrumentName;
    QString m_scheduleFileName;
    ErrorRecords m_errorRecords;
    QGeoPositionInfo m_geoPosition;
};
