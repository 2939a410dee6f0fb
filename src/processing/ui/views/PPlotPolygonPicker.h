#pragma once

#include <qwt_plot_picker.h>

class PPickerPolygonMachine;

/// Encloses plot points in a polygon drawn corner by corner with the left button. The outline turns red
/// while a click would close it. Reports the corners in plot coordinates through selected(QVector<QPointF>).
class PPlotPolygonPicker : public QwtPlotPicker
{
    Q_OBJECT

public:
    explicit PPlotPolygonPicker(QWidget* canvas);

    PPickerPolygonMachine* machine() const { return m_machine; }

protected:
    void drawRubberBand(QPainter* painter) const override;

private:
    void showClose(bool close);

    PPickerPolygonMachine* m_machine;
};
