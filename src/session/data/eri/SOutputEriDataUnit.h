#pragma once

#include "session/data/eri/SCalculatedOutputEriDataUnit.h"
#include "session/data/eri/SDynamicOutputEriDataUnit.h"
#include "session/data/eri/SProcessedOutputEriDataUnit.h"
#include "session/data/eri/SRawOutputEriDataUnit.h"

#include <QDateTime>

/// The complete result of one measured quadripole: when it was received, where (continuous profiling
/// only), and its raw, processed, calculated and dynamic parts. The parts are stored as they were computed
/// when the reply came; only a missing decay is rebuilt from the raw part on loading.
class SOutputEriDataUnit : public Persistent
{
public:
    SOutputEriDataUnit() = default;

    /// Local time at which the result was received.
    const QDateTime& timeStamp() const { return m_timeStamp; }
    void setTimeStamp(const QDateTime& timeStamp) { m_timeStamp = timeStamp; }

    /// In degrees.
    float latitude() const { return m_latitude; }
    void setLatitude(float latitude) { m_latitude = latitude; }

    /// In degrees.
    float longitude() const { return m_longitude; }
    void setLongitude(float longitude) { m_longitude = longitude; }

    /// In metres along the profile line.
    float location() const { return m_location; }
    void setLocation(float location) { m_location = location; }

    const SRawOutputEriDataUnit& rawOutputEriDataUnit() const { return m_rawOutputEriDataUnit; }
    void setRawOutputEriDataUnit(const SRawOutputEriDataUnit& unit) { m_rawOutputEriDataUnit = unit; }

    const SProcessedOutputEriDataUnit& processedOutputEriDataUnit() const
    {
        return m_processedOutputEriDataUnit;
    }
    void setProcessedOutputEriDataUnit(const SProcessedOutputEriDataUnit& unit)
    {
        m_processedOutputEriDataUnit = unit;
    }

    const SCalculatedOutputEriDataUnit& calculatedOutputEriDataUnit() const
    {
        return m_calculatedOutputEriDataUnit;
    }
    void setCalculatedOutputEriDataUnit(const SCalculatedOutputEriDataUnit& unit)
    {
        m_calculatedOutputEriDataUnit = unit;
    }

    const SDynamicOutputEriDataUnit& dynamicOutputEriDataUnit() const { return m_dynamicOutputEriDataUnit; }
    void setDynamicOutputEriDataUnit(const SDynamicOutputEriDataUnit& unit)
    {
        m_dynamicOutputEriDataUnit = unit;
    }

protected:
    void listMembers(MemberMap& map) override;

    /// Sessions saved without decay curves get them back from their samples.
    void postLoad() override;

private:
    QDateTime m_timeStamp;
    float m_latitude = 0;
    float m_longitude = 0;
    float m_location = 0;
    SRawOutputEriDataUnit m_rawOutputEriDataUnit;
    SProcessedOutputEriDataUnit m_processedOutputEriDataUnit;
    SCalculatedOutputEriDataUnit m_calculatedOutputEriDataUnit;
    SDynamicOutputEriDataUnit m_dynamicOutputEriDataUnit;
};
