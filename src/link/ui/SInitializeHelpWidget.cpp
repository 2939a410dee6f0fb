#include "link/ui/SInitializeHelpWidget.h"

#include "core/Hubs.h"
#include "core/Language.h"
#include "link/protocol/STaskManager.h"
#include "link/protocol/tasks/HubsTask.h"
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
    // An instrument that was not restarted still drives the hubs of the last session; without this it would
    // measure on hubs that the program no longer counts. A model with the main unit alone has nothing to
    // undo.
    const Client* client = STaskManager::instance()->client();
    if (client && client->instrument()->hubCount() > 1) {
        HubsTask hubs;
        hubs.setHubs(1);
        STaskManager::instance()->sendTask(this, &hubs);
    }
}
