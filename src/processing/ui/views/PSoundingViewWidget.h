#pragma once

#include "processing/ui/views/PPlotViewWidget.h"
#include "ui_PSoundingViewWidget.h"

class QwtPlotCurve;

/// The Sounding tab: the shown value of every line inside the scope against its pseudo-depth, the value on a
/// logarithmic axis; marked lines red over the blue. Only resistivity and chargeability are shown, and only
/// finite positive values; for the other shown values the tab says "UNAVAILABLE".
class PSoundingViewWidget : public PPlotViewWidget, private Ui::PSoundingViewWidget
{
    Q_OBJECT

public:
    explicit PSoundingViewWidget(QWidget* parent = nullptr);

    void setData(PData data) override;
    void setAvailable(bool available);

    const QwtPlotCurve* allCurve() const { return m_allCurve; }
    const QwtPlotCurve* markedCurve() const { return m_markedCurve; }

protected:
    const Points& selectablePoints() const override { return m_lxPoints; }
    /// The value axis is logarithmic: edges drawn straight there are straight in the logarithm.
    QPointF selectionPosition(const QPointF& position) const override;

private:
    void autoScale();

    QwtPlotCurve* m_allCurve;
    QwtPlotCurve* m_markedCurve;
    Points m_lxPoints;
};
