#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/SEriSettings.h"

#include <QGeoPositionInfo>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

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
    const QMap<quint8, QMap<quint8, float>>& hubsElectrodesResistances() const
    {
        return m_hubsElectrodesResistances;
    }
    void setHubsElectrodesResistances(const QMap<quint8, QMap<quint8, float>>& resistances)
    {
        m_hubsElectrodesResistances = resistances;
    }

    /// The text and the records of each error report that stopped a pass, in the order they came.
    const QList<QPair<QString, QStringList>>& errorRecords() const { return m_errorRecords; }
    void setErrorRecords(const QList<QPair<QString, QStringList>>& records) { m_errorRecords = records; }

    /// Invalid until the first fix.
    const QGeoPositionInfo& geoPosition() const { return m_geoPosition; }
    void setGeoPosition(const QGeoPositionInfo& position) { m_geoPosition = position; }

private:
    void listMembers(MemberMap& map) override;

    QString m_instrumentName;
    QString m_scheduleFileName;
    SEriSettings m_eriSettings;
    QMap<quint8, QMap<quint8, float>> m_hubsElectrodesResistances;
    QList<QPair<QString, QStringList>> m_errorRecords;
    QGeoPositionInfo m_geoPosition;
};
