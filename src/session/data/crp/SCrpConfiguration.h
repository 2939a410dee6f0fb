#pragma once

#include "session/data/crp/SCrpConfigurationUnit.h"

#include <QMap>
#include <QPair>

using SCrpConfigurationPair = QPair<SCrpConfigurationUnit, SCrpConfigurationUnit>;

/// The towed array of a profiling session, once for the whole session: A and B, and M and N per receiver
/// channel (counted from 0).
class SCrpConfiguration : public Persistent
{
public:
    SCrpConfiguration() = default;

    const SCrpConfigurationPair& ab() const { return m_ab; }
    void setAb(const SCrpConfigurationPair& ab) { m_ab = ab; }

    const QMap<quint8, SCrpConfigurationPair>& cmn() const { return m_cmn; }
    void setCmn(const QMap<quint8, SCrpConfigurationPair>& cmn) { m_cmn = cmn; }

    /// The largest offset of any electrode, signed: the along-line distance of the first measurement.
    float maximumOffset() const;

protected:
    void listMembers(MemberMap& map) override;

private:
    SCrpConfigurationPair m_ab;
    QMap<quint8, SCrpConfigurationPair> m_cmn;
};
