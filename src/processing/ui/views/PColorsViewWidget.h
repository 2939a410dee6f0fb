#pragma once

#include "processing/ui/views/PViewWidget.h"
#include "ui_PColorsViewWidget.h"

#include <memory>

class QwtLogScaleEngine;
class QwtScaleWidget;

/// The colour legend beside the shown-value choice: a bar in the colours the lines are drawn with, over a
/// logarithmic scale of the shown value. It only receives data.
class PColorsViewWidget : public PViewWidget, private Ui::PColorsViewWidget
{
    Q_OBJECT

public:
    explicit PColorsViewWidget(QWidget* parent = nullptr);
    ~PColorsViewWidget() override;

    void setData(PData data) override;

    const QwtScaleWidget* scaleWidget() const { return m_scaleWidget; }

private:
    QwtScaleWidget* m_scaleWidget;
    std::unique_ptr<QwtLogScaleEngine> m_scaleEngine;
};
