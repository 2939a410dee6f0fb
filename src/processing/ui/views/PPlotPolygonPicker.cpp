/*
 * Joins the polygon machine to a Qwt picker: the machine supplies the corners, and its signal on
 * each move while drawing sets the colour in which the picker paints the outline.
 */
#include "processing/ui/views/PPlotPolygonPicker.h"

#include "processing/ui/views/PPickerPolygonMachine.h"

#include <QPainter>

PPlotPolygonPicker::PPlotPolygonPicker(QWidget* canvas)
    : QwtPlotPicker(canvas)
    , m_machine(new PPickerPolygonMachine(this)) // The picker deletes its machine.
{
    setStateMachine(m_machine);
    setRubberBand(PolygonRubberBand);
    // Gives the outline its grey pen before any move has sent a signal.
    showClose(false);
    connect(m_machine, &PPickerPolygonMachine::s_close, this, &PPlotPolygonPicker::showClose);
}

void PPlotPolygonPicker::showClose(bool close)
{
    setRubberBandPen(QPen(close ? Qt::red : Qt::darkGray, 1, Qt::SolidLine));
}

void PPlotPolygonPicker::drawRubberBand(QPainter* painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    QwtPlotPicker::drawRubberBand(painter);
}
