#pragma once

#include "session/data/crp/SCrpConfiguration.h"
#include "session/data/eri/SEriDataUnit.h"
#include "session/data/sp/SSpDataUnit.h"

#include <QMap>

#include <initializer_list>
#include <utility>

/// A towed array: A and B at their offsets, then M and N of each channel, from channel 0 on.
SCrpConfiguration towedArray(std::pair<float, float> ab, std::initializer_list<std::pair<float, float>> mns);

/// A measured profiling result at `location` whose channels have these resistivities and chargeabilities.
SEriDataUnit crpResult(float location, const QMap<quint8, std::pair<float, float>>& channels);

/// A self-potential unit for channel -> (M, N) on hub 0, measured with the given average per channel when
/// `averages` is not empty.
SSpDataUnit spUnit(const QMap<quint8, std::pair<quint8, quint8>>& pairs,
                   const QMap<quint8, float>& averages = {});

class SEriSettings;

/// The settings that the model starts with, which its simulated instrument accepts.
SEriSettings defaultSettings(const QString& model);
