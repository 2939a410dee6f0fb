#pragma once

#include "core/Electrode.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>

// The shapes in which measurements are ordered and returned. Receiver channels are counted from 0.

/// A and B, or M and N.
using ElectrodePair = QPair<Electrode, Electrode>;
using ChannelPairs = QMap<quint8, ElectrodePair>;

/// When the samples of each pulse or pause begin. Only their relative positions have a meaning.
using TimeStamps = QVector<qint32>;

/// The samples of each pulse, or of each pause.
using SampleStacks = QList<QVector<float>>;
using ChannelSampleStacks = QMap<quint8, SampleStacks>;

using ChannelSamples = QMap<quint8, QVector<float>>;
