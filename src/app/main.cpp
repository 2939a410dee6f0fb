/*
 * Sets up the application and its translators before building the window, then runs the event
 * loop.
 */
#include "app/MainWindow.h"
#include "core/Language.h"
#include "widgets/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpApplication(&application);
    installTranslators();

    MainWindow window;
    window.show();
    return QApplication::exec();
}
