/*
 * Gives a test process-wide state of its own and puts the old state back afterwards. The
 * constructor enters a fresh directory and redirects the settings before setUpApplication runs, so
 * that nothing it reads or writes comes from the user's own store. The destructor releases the
 * singletons while that directory still exists. The loopback addresses come from the process id
 * alone, so they stay the same for the whole run.
 */
#include "support/Sandbox.h"

#include "core/Hubs.h"
#include "core/SGps.h"
#include "core/Settings.h"
#include "widgets/Application.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

#include <csignal>
#include <sys/resource.h>
#include <utility>

namespace {

/// Returns the former limit.
quint64 limitFileSize(quint64 bytes)
{
    // Unless ignored, this signal would end the process at the first write beyond the limit;
    // ignored, the write fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so it can be raised again later.
    const quint64 former = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return former;
}

} // namespace

Sandbox::Sandbox()
    : m_formerDirectory(QDir::currentPath())
{
    if (!m_root.isValid() || !QDir(m_root.path()).mkdir("data") || !QDir::setCurrent(m_root.filePath("data")))
        qFatal("Sandbox::Sandbox, no temporary directory");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_root.filePath("settings"));
    QApplication::setQuitOnLastWindowClosed(false);
    setUpApplication(qApp);
    Settings::instance()->setSoundNotifications(false);
}

Sandbox::~Sandbox()
{
    Hubs::release();
    Settings::release();
    SGps::release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The members go after this body, so the process has left the directory before m_root removes
    // it.
    QDir::setCurrent(m_formerDirectory);
}

QString loopbackAddress()
{
    // A process id has 22 bits at most.
    const qint64 id = QCoreApplication::applicationPid();
    // Process 70000 gives 127.65.17.112. The second number runs from 64 to 127, so the result is
    // never 127.0.0.1.
    return QString("127.%1.%2.%3").arg(64 + (id >> 16 & 63)).arg(id >> 8 & 255).arg(id & 255);
}

QString shortLoopbackAddress()
{
    const QStringList numbers = loopbackAddress().split('.');
    return QString("%1.%2.%3").arg(numbers[0], numbers[1]).arg(numbers[2].toInt() * 256 + numbers[3].toInt());
}

FileSizeLimit::FileSizeLimit(quint64 bytes)
    : m_former(limitFileSize(bytes))
{
}

FileSizeLimit::~FileSizeLimit()
{
    limitFileSize(m_former);
}
