#pragma once

#include "core/storage/LongTerm.h"
#include "session/data/wl/SWlRipConfiguration.h"
#include "session/data/wl/SWlSpConfiguration.h"

#include <QMap>
#include <QMetaType>
#include <QSet>

/// A logging cable in its borehole: how many electrodes it uses and how far apart they are, the depth of
/// electrode 1 at the first cable position, how far the cable is pulled up between two depths, the
/// electrodes switched off and the probes measured at every depth. Lengths are in metres.
class SWlConfiguration : public Persistent
{
public:
    quint8 electrodes() const { return m_electrodes; }
    void setElectrodes(quint8 electrodes) { m_electrodes = electrodes; }

    float electrodesSpacing() const { return m_electrodesSpacing; }
    void setElectrodesSpacing(float spacing) { m_electrodesSpacing = spacing; }

    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }

    /// 0 until the measuring depths have been worked out.
    float move() const { return m_move; }
    void setMove(float move) { m_move = move; }

    /// Hub, counted from 0, to electrode numbers.
    const QMap<quint8, QSet<quint8>>& hubsDisabledElectrodes() const { return m_hubsDisabledElectrodes; }
    void setHubsDisabledElectrodes(const QMap<quint8, QSet<quint8>>& electrodes)
    {
        m_hubsDisabledElectrodes = electrodes;
    }

    const SWlRipConfiguration& wlRipConfiguration() const { return m_wlRipConfiguration; }
    void setWlRipConfiguration(const SWlRipConfiguration& configuration)
    {
        m_wlRipConfiguration = configuration;
    }

    const SWlSpConfiguration& wlSpConfiguration() const { return m_wlSpConfiguration; }
    void setWlSpConfiguration(const SWlSpConfiguration& configuration)
    {
        m_wlSpConfiguration = configuration;
    }

private:
    void listMembers(MemberMap& map) override;

    quint8 m_electrodes = 0;
    float m_electrodesSpacing = 0;
    float m_depth = 0;
    float m_move = 0;
    QMap<quint8, QSet<quint8>> m_hubsDisabledElectrodes;
    SWlRipConfiguration m_wlRipConfiguration;
    SWlSpConfiguration m_wlSpConfiguration;
};

Q_DECLARE_METATYPE(SWlConfiguration)
