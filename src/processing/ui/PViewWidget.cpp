#include "processing/ui/PViewWidget.h"

PViewWidget::PViewWidget(QWidget* parent)
    : QWidget(parent)
{
}
