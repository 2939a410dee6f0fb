#pragma once

#include <QMap>
#include <QVector>

class SCrpConfiguration;
class SOutputEriDataUnit;

/// One row of the pseudo-section: its depth and the two channels nearest above and below it.
struct SCrpDepthRow
{
    float depth = 0;         ///< Metres.
    quint8 upperChannel = 0; ///< The deepest channel not below the row.
    quint8 lowerChannel = 0; ///< The shallowest channel not above the row.
};

/// The pseudo-depths of a towed array's channels, which follow from its geometry alone, and the rows of its
/// pseudo-section: twice as many as there are channels, from the shallowest channel to the deepest.
class SCrpDepthGrid
{
public:
    explicit SCrpDepthGrid(const SCrpConfiguration& configuration);

    /// FLT_MAX and -FLT_MAX without channels.
    float minimumDepth() const { return m_minimumDepth; }
    float maximumDepth() const { return m_maximumDepth; }

    const QMap<quint8, float>& channelDepths() const { return m_channelDepths; }
    const QVector<SCrpDepthRow>& rows() const { return m_rows; }

    /// For a depth within the channels' range. On equal distances the lower channel number wins.
    SCrpDepthRow bracket(float depth) const;

    /// Per quantity (STargets' keys), one value per row, interpolated linearly in depth between the row's two
    /// channels. Values are taken as calculated, but a value that was not measured, or a channel missing from
    /// the result, is NaN, and so is every row that it enters: the plot leaves those cells unpainted.
    QMap<int, QVector<double>> columnValues(const SOutputEriDataUnit& output) const;

private:
    QMap<quint8, float> m_channelDepths;
    QVector<SCrpDepthRow> m_rows;
    float m_minimumDepth;
    float m_maximumDepth;
};

/// y0 at x0 exactly, else the straight line through (x0, y0) and (x1, y1), in single precision.
float interpolate(float x, float x0, float x1, float y0, float y1);
