#pragma once

#include "processing/ui/views/PPlotViewWidget.h"
#include "ui_PProjectionViewWidget.h"

class PPointsPlotItem;
class QwtPlotRescaler;
class QwtPlotShapeItem;

/// The Projection tab: the foci of the lines inside the scope, seen on the scope's face along its x edge:
/// distance from the origin corner across, pseudo-depth downwards, at equal scales. Each point in its
/// line's colour, marked ones outlined in black, the face outlined in light grey.
class PProjectionViewWidget : public PPlotViewWidget, private Ui::PProjectionViewWidget
{
    Q_OBJECT

public:
    explicit PProjectionViewWidget(QWidget* parent = nullptr);

    void setData(PData data) override;

    const PPointsPlotItem* pointsItem() const { return m_pointsItem; }
    const QwtPlotShapeItem* scopeShapeItem() const { return m_scopeShapeItem; }

protected:
    const Points& selectablePoints() const override { return m_lxPoints; }

private:
    void setPointsSize(int size);
    void autoScale();

    QwtPlotRescaler* m_plotRescaler;
    QwtPlotShapeItem* m_scopeShapeItem;
    PPointsPlotItem* m_pointsItem;
    Points m_lxPoints;
    float m_scopeXPosition = 0;
    float m_scopeYPosition = 0;
    float m_scopeAngle = 0;
    int m_pointsSize = 5;
    int m_markedPenWidth = 2;
    bool m_autoScale = true;
};
