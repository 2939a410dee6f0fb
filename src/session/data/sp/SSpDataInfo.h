#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/SEriDataInfo.h"
#include "session/data/SEriSettings.h"

#include <QGeoPositionInfo>
#include <QList>

/// The description of a self-potential session: where and with what it was measured, the contact
/// resistances of the latest electrode test and the instrument errors met.
class SSpDataInfo : public Persistent
{
public:
    /// A session is continued only on an instrument of this model.
    const QString& instrumentName() const { return m_instrumentName; }
    void setInstrumentName(const QString& name) { m_instrumentName = name; }

    /// Name and extension, without the directory.
    const QString& scheduleFileName() const { return m_scheduleFileName; }
    void setScheduleFileName(const QString& name) { m_scheduleFileName = name; }

    const SEriSettings& eriSettings() const { return m_eriSettings; }
    void setEriSettings(const SEriSettings& settings) { m_eriSettings = settings; }

    /// Hub, counted from 0, to electrode number to ohms; replaced whole when the session starts or goes on.
    const HubsElectrodesResistances& hubsElectrodesResistances() const { return m_hubsElectrodesResistances; }
    void setHubsElectrodesResistances(const HubsElectrodesResistances& resistances)
    {
        m_hubsElectrodesResistances = resistances;
    }

    /// The text and the records of each error report that stopped a pass, in the order they came.
    const QList<ErrorRecord>& errorRecords() const { return m_errorRecords; }
    void setErrorRecords(const QList<ErrorRecord>& records) { m_errorRecords = records; }

    /// Invalid until the first fix.
    const QGeoPositionInfo& geoPosition() const { return m_geoPosition; }
    void setGeoPosition(const QGeoPositionInfo& position) { m_geoPosition = position; }

private:
    void listMembers(MemberMap& map) override;

    QString m_instrumentName;
    QString m_scheduleFileName;
    SEriSettings m_eriSettings;
    HubsElectrodesResistances m_hubsElectrodesResistances;
    QList<ErrorRecord> m_errorRecords;
    QGeoPositionInfo m_geoPosition;
};
