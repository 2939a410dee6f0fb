/*
 * Passes the parent on to QWidget; the base holds no state.
 */
#include "processing/ui/views/PViewWidget.h"

PViewWidget::PViewWidget(QWidget* parent)
    : QWidget(parent)
{
}
