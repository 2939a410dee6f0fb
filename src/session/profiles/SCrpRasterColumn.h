#pragma once

#include <QMap>
#include <QVector>

#include <optional>

class QwtColorMap;
class QwtMatrixRasterData;
class QwtPlot;
class QwtPlotSpectrogram;
class SCrpDepthGrid;
class SEriDataUnit;

/// The pseudo-section of one profiling result: a raster column of the grid's rows at the result's distance
/// along the line, reaching halfway to its neighbours. It keeps the row values of both quantities, so that
/// switching the quantity never interpolates again. It owns the plot item that draws it; nothing here
/// replots.
class SCrpRasterColumn
{
    Q_DISABLE_COPY_MOVE(SCrpRasterColumn)

public:
    /// `unit` is measured and has its location; `previous` is the column of the result before it, or null.
    SCrpRasterColumn(QwtPlot* plot, const SEriDataUnit& unit, const SCrpDepthGrid& grid,
                     SCrpRasterColumn* previous);
    ~SCrpRasterColumn();

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    /// Metres along the line.
    float location() const { return m_location; }

    void setLeftWidth(float width);
    float leftWidth() const { return m_leftWidth; }
    void setRightWidth(float width);
    float rightWidth() const { return m_rightWidth; }

    /// The smallest and largest value of the current quantity that is a number; none when no row has one.
    std::optional<QPair<double, double>> range() const;

    /// One of STargets' keys.
    void setTarget(int target);
    int target() const { return m_target; }
    const QVector<double>& values(int target) const;

    /// The values that the colour map spans.
    void setColorInterval(float minimum, float maximum);
    /// Takes the map over.
    void setColorMap(QwtColorMap* map);

    const QwtPlotSpectrogram* spectrogram() const { return m_spectrogram; }

private:
    void updateXInterval();

    QwtPlotSpectrogram* m_spectrogram;
    QwtMatrixRasterData* m_data; ///< Owned by the spectrogram.
    bool m_visible = true;
    float m_location;
    float m_leftWidth = 0;
    float m_rightWidth = 0;
    int m_target = 0;
    QMap<int, QVector<double>> m_values;
    QMap<int, QPair<double, double>> m_ranges; ///< Only of the quantities that have a number.
};
