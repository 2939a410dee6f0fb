#include "widgets/FrameWidget.h"

#include "widgets/Style.h"

FrameWidget::FrameWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setFramed(m_frame, true);
    styleTitleLabel(m_label);
}

void FrameWidget::setTitle(const QString& title)
{
    m_label->setText(title);
}

void FrameWidget::addWidget(QWidget* widget)
{
    Q_CHECK_PTR(widget);
    verticalLayout_2->addWidget(widget);
}
