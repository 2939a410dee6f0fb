#pragma once

#include "session/data/SEriSettings.h"

#include <QGeoPositionInfo>
#include <QMap>
#include <QStringList>
#include <QVector3D>

/// Hub (from 0) to electrode number to a value.
template <class T>
using HubsElectrodes = QMap<quint8, QMap<quint8, T>>;

/// Grounding resistances in ohms.
using HubsElectrodesResistances = HubsElectrodes<float>;

/// The error text of an instrument error report and its record strings.
using ErrorRecord = QPair<QString, QStringList>;

/// What travels with the units of an ERI session: the instrument and schedule, the settings, where every
/// electrode stands, how well it was grounded, the group names, the instrument errors met and the GPS fix.
/// Users change it by copying, changing the copy and setting it back whole.
class SEriDataInfo : public Persistent
{
public:
    SEriDataInfo() = default;

    /// The model name.
    const QString& instrumentName() const { return m_instrumentName; }
    void setInstrumentName(const QString& name) { m_instrumentName = name; }

    /// With its extension, without its directory.
    const QString& scheduleFileName() const { return m_scheduleFileName; }
    void setScheduleFileName(const QString& name) { m_scheduleFileName = name; }

    const SEriSettings& eriSettings() const { return m_eriSettings; }
    void setEriSettings(const SEriSettings& settings) { m_eriSettings = settings; }

    /// x, y, z in metres, as the schedule's electrode table gives them.
    const HubsElectrodes<QVector3D>& hubsElectrodesPositions() const { return m_hubsElectrodesPositions; }
    void setHubsElectrodesPositions(const HubsElectrodes<QVector3D>& positions)
    {
        m_hubsElectrodesPositions = positions;
    }

    /// From the last electrode test.
    const HubsElectrodesResistances& hubsElectrodesResistances() const { return m_hubsElectrodesResistances; }
    void setHubsElectrodesResistances(const HubsElectrodesResistances& resistances)
    {
        m_hubsElectrodesResistances = resistances;
    }

    /// Group index (the bit of the groups masks) to name.
    const QMap<quint8, QString>& groupsNames() const { return m_groupsNames; }
    void setGroupsNames(const QMap<quint8, QString>& names) { m_groupsNames = names; }

    /// In the order met.
    const QList<ErrorRecord>& errorRecords() const { return m_errorRecords; }
    void setErrorRecords(const QList<ErrorRecord>& records) { m_errorRecords = records; }

    const QGeoPositionInfo& geoPosition() const { return m_geoPosition; }
    void setGeoPosition(const QGeoPositionInfo& position) { m_geoPosition = position; }

protected:
    void listMembers(MemberMap& map) override;

private:
    QString m_instrumentName;
    QString m_scheduleFileName;
    SEriSettings m_eriSettings;
    HubsElectrodes<QVector3D> m_hubsElectrodesPositions;
    HubsElectrodesResistances m_hubsElectrodesResistances;
    QMap<quint8, QString> m_groupsNames;
    QList<ErrorRecord> m_errorRecords;
    QGeoPositionInfo m_geoPosition;
};
