/*
 * Inverts each positive zoom factor before Qwt applies it: 0.8 becomes 1.25.
 */
#include "processing/ui/views/PPlotMagnifier.h"

PPlotMagnifier::PPlotMagnifier(QWidget* canvas)
    : QwtPlotMagnifier(canvas)
{
}

void PPlotMagnifier::rescale(double factor)
{
    if (factor > 0)
        QwtPlotMagnifier::rescale(1 / factor);
}
