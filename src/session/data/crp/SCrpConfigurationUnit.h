#pragma once

#include "core/Electrode.h"
#include "core/storage/LongTerm.h"

/// One electrode of the towed array: which instrument electrode it is and where it sits along the array.
class SCrpConfigurationUnit : public Persistent
{
public:
    SCrpConfigurationUnit() = default;

    const Electrode& hubElectrode() const { return m_hubElectrode; }
    void setHubElectrode(const Electrode& electrode) { m_hubElectrode = electrode; }

    /// Metres along the towed line; signed.
    float localOffset() const { return m_localOffset; }
    void setLocalOffset(float offset) { m_localOffset = offset; }

protected:
    void listMembers(MemberMap& map) override;

private:
    Electrode m_hubElectrode;
    float m_localOffset = 0;
};
