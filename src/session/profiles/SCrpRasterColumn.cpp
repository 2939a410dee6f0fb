/*
 * Turns the row values of one measured unit into a one-column matrix that a Qwt spectrogram draws.
 * The constructor fetches the values of every quantity once and works out their ranges, so
 * setTarget merely picks which stored vector is fed to the raster. Until setTarget is called there
 * is no matrix to draw. A new column sets its own left width and the right width of the previous
 * one, so columns have to be built in order of location.
 */
#include "session/profiles/SCrpRasterColumn.h"

#include "session/data/eri/SEriDataUnit.h"
#include "session/profiles/SCrpDepthGrid.h"

#include <qwt_color_map.h>
#include <qwt_matrix_raster_data.h>
#include <qwt_plot.h>
#include <qwt_plot_spectrogram.h>

#include <cfloat>
#include <cmath>

namespace {

/// FLT_MAX marks a result that was never computed; infinity and NaN come from a zero current or voltage.
bool isNumber(double value)
{
    // The comparison is strict, so a float FLT_MAX widened to double is rejected, and so is its
    // negative.
    return std::isfinite(value) && std::fabs(value) < double(FLT_MAX);
}

/// Half a metre above and below a grid of a single depth, so that the raster has a height to draw.
constexpr double flatGridHalfHeight = 0.5;

} // namespace

SCrpRasterColumn::SCrpRasterColumn(QwtPlot* plot, const SEriDataUnit& unit, const SCrpDepthGrid& grid,
                                   SCrpRasterColumn* previous)
    : m_spectrogram(new QwtPlotSpectrogram)
    , m_data(new QwtMatrixRasterData)
    , m_location(unit.outputEriDataUnit().location())
    , m_values(grid.columnValues(unit.outputEriDataUnit()))
{
    // Values 3, infinity and 7 give the range 3 to 7. A quantity without a single number gets no
    // entry, which range() reports as none.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        for (const double value : it.value()) {
            if (!isNumber(value))
                continue;
            auto range = m_ranges.find(it.key());
            if (range == m_ranges.end())
                m_ranges.insert(it.key(), {value, value});
            else
                *range = {std::min(range->first, value), std::max(range->second, value)};
        }
    }

    m_data->setInterval(Qt::XAxis, QwtInterval(double(m_location) - 1, double(m_location)));
    double top = double(grid.minimumDepth());
    double bottom = double(grid.maximumDepth());
    if (top == bottom) {
        top -= flatGridHalfHeight;
        bottom += flatGridHalfHeight;
    }
    m_data->setInterval(Qt::YAxis, QwtInterval(top, bottom));
    m_data->setResampleMode(QwtMatrixRasterData::BilinearInterpolation);
    m_spectrogram->setData(m_data);
    m_spectrogram->attach(plot);

    // Neighbours meet halfway; the first column reaches back to the start of the line.
    if (previous) {
        // Columns at 10 and 14 give a half of 2: the older one ends at 12, where this one begins.
        const float half = (m_location - previous->location()) * 0.5f;
        setLeftWidth(half);
        previous->setRightWidth(half);
    } else {
        // A width equal to the location puts the left edge at 0.
        setLeftWidth(m_location);
    }
}

SCrpRasterColumn::~SCrpRasterColumn()
{
    m_spectrogram->detach();
    delete m_spectrogram;
}

void SCrpRasterColumn::setVisible(bool visible)
{
    m_visible = visible;
    m_spectrogram->setVisible(visible);
}

void SCrpRasterColumn::setLeftWidth(float width)
{
    m_leftWidth = width;
    updateXInterval();
}

void SCrpRasterColumn::setRightWidth(float width)
{
    m_rightWidth = width;
    updateXInterval();
}

void SCrpRasterColumn::updateXInterval()
{
    m_data->setInterval(Qt::XAxis,
                        QwtInterval(double(m_location - m_leftWidth), double(m_location + m_rightWidth)));
}

std::optional<QPair<double, double>> SCrpRasterColumn::range() const
{
    const auto it = m_ranges.find(m_target);
    if (it == m_ranges.end())
        return std::nullopt;
    return *it;
}

void SCrpRasterColumn::setTarget(int target)
{
    m_target = target;
    // One column wide, so the vector's length is the number of rows; an unknown target gives an
    // empty matrix.
    m_data->setValueMatrix(m_values.value(target), 1);
    m_spectrogram->setData(m_data); // The same object: only tells the item that its data changed.
}

const QVector<double>& SCrpRasterColumn::values(int target) const
{
    // Static, because the method returns a reference that must outlive the call even when the
    // target is unknown.
    static const QVector<double> none;
    const auto it = m_values.find(target);
    return it == m_values.end() ? none : *it;
}

void SCrpRasterColumn::setColorInterval(float minimum, float maximum)
{
    m_data->setInterval(Qt::ZAxis, QwtInterval(double(minimum), double(maximum)));
}

void SCrpRasterColumn::setColorMap(QwtColorMap* map)
{
    Q_CHECK_PTR(map);
    m_spectrogram->setColorMap(map);
}
