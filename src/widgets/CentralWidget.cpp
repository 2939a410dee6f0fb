#include "widgets/CentralWidget.h"

#include <QCloseEvent>

CentralWidget::CentralWidget(QWidget* parent)
    : QWidget(parent)
{
}

void CentralWidget::closeEvent(QCloseEvent* event)
{
    Q_CHECK_PTR(event);
    event->accept();
    emit s_centralWidgetClosed();
}
