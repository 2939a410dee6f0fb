#pragma once

#include "session/profiles/SCrpDepthGrid.h"
#include "ui_SCrpPlotWidget.h"

#include <QList>
#include <QWidget>

#include <memory>

class QwtLinearColorMap;
class QwtPlot;
class QwtScaleEngine;
class QwtScaleWidget;
class SCrpConfiguration;
class SCrpRasterColumn;
class SEriDataUnit;

/// The growing pseudo-section of a profiling session: distance along the line across, pseudo-depth
/// downwards, one raster column per result, with a colour bar. The operator chooses how many metres are in
/// view, the colours and the quantity. Only the last 500 m of results are held, so a long line costs no
/// more than a short one; the session's data is not touched.
class SCrpPlotWidget : public QWidget, private Ui::SCrpPlotWidget
{
    Q_OBJECT

public:
    SCrpPlotWidget(const SCrpConfiguration& configuration, QWidget* parent = nullptr);
    ~SCrpPlotWidget() override;

    /// For a measured unit with its location; locations come in measuring order and never decrease. Nothing
    /// is drawn until updatePlot().
    void addEriDataUnit(const SEriDataUnit& unit);

    /// Drops what lies too far behind, shows what is in view, fits the colours to it and redraws. Nothing
    /// happens before there are two columns.
    void updatePlot();

    /// The values that the colours span.
    QPair<float, float> colorRange() const { return {m_minimum, m_maximum}; }
    const QList<SCrpRasterColumn*>& columns() const { return m_columns; }
    QwtPlot* plot() const { return m_plot; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QwtLinearColorMap* colorMap() const;
    void updateRange();
    void updateColorBar();
    void fitColorBarScale();
    void on_colorsChanged();
    void on_showChanged();

    SCrpDepthGrid m_depthGrid;
    float m_minimum = 0;
    float m_maximum = 100;
    float m_maximumLength = 0; ///< Metres behind the newest result that a column is kept.
    QwtPlot* m_plot = nullptr;
    std::unique_ptr<QwtScaleEngine> m_scaleEngine;
    QwtScaleWidget* m_colorBar = nullptr;
    QList<SCrpRasterColumn*> m_columns; ///< Oldest first; owned.
};
