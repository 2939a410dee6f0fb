#pragma once

#include <qwt_plot_picker.h>

/// Encloses plot points in a rectangle dragged with the left button; reports it in plot coordinates through
/// selected(QRectF).
class PPlotRectanglePicker : public QwtPlotPicker
{
    Q_OBJECT

public:
    explicit PPlotRectanglePicker(QWidget* canvas);

protected:
    void drawRubberBand(QPainter* painter) const override;
};
