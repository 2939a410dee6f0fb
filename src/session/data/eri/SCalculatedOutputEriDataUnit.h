#pragma once

#include "session/data/eri/SCalculatedOutputEriDataSubUnit.h"

#include <QMap>

#include <utility>

class SCrpDataInfo;
class SEriDataInfo;
class SInputEriDataUnit;
class SProcessedOutputEriDataUnit;

/// The results of one measurement per receiver channel, computed from its processed part. Every channel of
/// the measuring step has an entry, also one that the reply lacks or whose electrodes have no position:
/// its results then stay FLT_MAX, and its geometric factor 0 unless the positions are known. A zero current
/// or input voltage is not guarded against: the quotient is stored as infinity or NaN.
class SCalculatedOutputEriDataUnit : public Persistent
{
public:
    SCalculatedOutputEriDataUnit() = default;

    /// Electrodes where the session's electrode table puts them.
    SCalculatedOutputEriDataUnit(const SEriDataInfo& info, const SInputEriDataUnit& input,
                                 const SProcessedOutputEriDataUnit& processed);

    /// A towed array: every electrode on the x axis at its offset, whatever its address.
    SCalculatedOutputEriDataUnit(const SCrpDataInfo& info, const SProcessedOutputEriDataUnit& processed);

    /// A well-logging cable of electrodes `electrodesSpacing` metres apart, numbered from the top. Also gives
    /// each channel its local focus. An unknown model leaves the remote electrodes unknown, and so the
    /// results.
    static SCalculatedOutputEriDataUnit wellLogging(const QString& instrumentName, float electrodesSpacing,
                                                    const SInputEriDataUnit& input,
                                                    const SProcessedOutputEriDataUnit& processed);

    /// The same from a well-logging session's description: its model and its cable's spacing.
    template <class WlDataInfo,
              class = decltype(std::declval<const WlDataInfo&>().wlConfiguration().electrodesSpacing())>
    SCalculatedOutputEriDataUnit(const WlDataInfo& info, const SInputEriDataUnit& input,
                                 const SProcessedOutputEriDataUnit& processed)
        : SCalculatedOutputEriDataUnit(wellLogging(
              info.instrumentName(), info.wlConfiguration().electrodesSpacing(), input, processed))
    {
    }

    const QMap<quint8, SCalculatedOutputEriDataSubUnit>& channelsCalculatedOutputEriDataSubUnits() const
    {
        return m_channelsCalculatedOutputEriDataSubUnits;
    }
    void
    setChannelsCalculatedOutputEriDataSubUnits(const QMap<quint8, SCalculatedOutputEriDataSubUnit>& units)
    {
        m_channelsCalculatedOutputEriDataSubUnits = units;
    }

protected:
    void listMembers(MemberMap& map) override;

private:
    QMap<quint8, SCalculatedOutputEriDataSubUnit> m_channelsCalculatedOutputEriDataSubUnits;
};

/// Along a well-logging cable, in metres from electrode 1: where the reading of A, M and N belongs.
float wellLoggingFocus(quint8 a, quint8 m, quint8 n, float electrodesSpacing);
