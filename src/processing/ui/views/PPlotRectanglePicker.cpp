/*
 * Configures a Qwt picker so that press, drag and release give one rectangle, and turns on
 * antialiasing before the base class paints the red outline.
 */
#include "processing/ui/views/PPlotRectanglePicker.h"

#include <QPainter>
#include <qwt_picker_machine.h>

PPlotRectanglePicker::PPlotRectanglePicker(QWidget* canvas)
    : QwtPlotPicker(canvas)
{
    setStateMachine(new QwtPickerDragRectMachine); // The picker owns its machine.
    setRubberBand(RectRubberBand);
    setRubberBandPen(QPen(Qt::red, 1, Qt::SolidLine));
}

void PPlotRectanglePicker::drawRubberBand(QPainter* painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    QwtPlotPicker::drawRubberBand(painter);
}
