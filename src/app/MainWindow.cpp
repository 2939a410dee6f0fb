#include "app/MainWindow.h"

#include "app/routes/Routes.h"
#include "core/Hubs.h"
#include "core/SGps.h"
#include "core/Settings.h"
#include "link/protocol/STaskManager.h"
#include "link/ui/SErrorDialog.h"
#include "widgets/NotificationSound.h"
#include "widgets/Style.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

/// The event loop has ended by the time the window goes, so what was left to it is done here.
void runDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setUpMainWindowSize(this);
    setupUi(this);
    delete takeCentralWidget();
    presentErrorsInDialog();
    openWelcome(*this);
}

MainWindow::~MainWindow()
{
    // Screens use the process-wide objects up to their own end.
    while (!m_screens.empty())
        m_screens.pop_back();
    runDeferredDeletions();

    STaskManager::release();
    Hubs::release();
    Settings::release();
    SGps::release();
    NotificationSound::release();
    runDeferredDeletions();
}

void MainWindow::returnTo(CentralWidget* screen)
{
    while (currentScreen() && currentScreen() != screen) {
        // Later, because the screen is usually inside one of its own signals now. Until then it leads
        // nowhere.
        CentralWidget* closed = m_screens.back().release();
        m_screens.pop_back();
        closed->disconnect(this);
        closed->deleteLater();
    }
    setScreen(currentScreen());
    if (!currentScreen())
        QTimer::singleShot(0, this, &MainWindow::close);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    CentralWidget* screen = currentScreen();
    event->setAccepted(!screen);
    if (screen)
        screen->close();
}

void MainWindow::push(std::unique_ptr<CentralWidget> screen, CentralWidget* backTo)
{
    connect(screen.get(), &CentralWidget::s_centralWidgetClosed, this, [this, backTo] { returnTo(backTo); });
    m_screens.push_back(std::move(screen));
    setScreen(currentScreen());
}

void MainWindow::setScreen(CentralWidget* screen)
{
    // A central widget that is replaced would be deleted, and this one may be shown again.
    takeCentralWidget();
    if (!screen)
        return;
    setCentralWidget(screen);
    screen->show();
    setWindowTitle(screen->windowTitle());
    screen->activate();
}
