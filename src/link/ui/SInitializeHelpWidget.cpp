#include "link/ui/SInitializeHelpWidget.h"

#include "core/Hubs.h"
#include "core/Language.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/tasks/InitializeTask.h"

#include <QTimer>

SInitializeHelpWidget::SInitializeHelpWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    QTimer::singleShot(0, this, &SInitializeHelpWidget::initialize);
}

void SInitializeHelpWidget::initialize()
{
    Hubs::instance()->setCount(1);
    InitializeTask task;
    task.setLanguage(quint8(languageIndex()));
    STaskManager::instance()->sendTask(this, &task);
}
