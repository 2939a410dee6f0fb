#include "processing/ui/PMainWindowCentralWidget.h"

#include "processing/ui/PMainWindow.h"

#include <QCloseEvent>

PMainWindowCentralWidget::PMainWindowCentralWidget(const QString& filePath, const PData& data,
                                                   QWidget* parent)
    : CentralWidget(parent)
{
    setupUi(this);
    m_mainWindow = new PMainWindow(filePath, data, this);
    m_mainWindow->setObjectName("m_mainWindow");
    // A main window is a window of its own unless told otherwise.
    m_mainWindow->setWindowFlags(Qt::Widget);
    verticalLayout->addWidget(m_mainWindow);
}

void PMainWindowCentralWidget::closeEvent(QCloseEvent* event)
{
    if (m_mainWindow->canClose())
        CentralWidget::closeEvent(event);
    // The main window removes the screen on s_centralWidgetClosed; the close itself never hides it.
    event->ignore();
}
