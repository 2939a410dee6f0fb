#include "session/common/SessionCentralWidget.h"

#include "core/Constants.h"
#include "core/FileNamePrediction.h"
#include "core/Paths.h"
#include "widgets/SaveFlow.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QTimer>

SessionCentralWidget::SessionCentralWidget(const QString& fileName, const QString& extension, QWidget* parent)
    : CentralWidget(parent)
    , m_fileName(fileName)
    , m_extension(extension)
{
}

void SessionCentralWidget::autoSave()
{
    m_autoSaveWriter.ask([write = sessionWriter(), path = autoSavePath()] { (void)write(path); });
}

void SessionCentralWidget::finishAutoSave()
{
    if (m_autoSaveWriter.isIdle())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_autoSaveWriter.finish();
    QApplication::restoreOverrideCursor();
}

FileResult SessionCentralWidget::writeAutoSave() const
{
    return writeSession(autoSavePath());
}

QString SessionCentralWidget::autoSavePath() const
{
    return filePath(dataRootDirectory, sessionsDirectory, "AutoSave", m_extension);
}

void SessionCentralWidget::fillTab(QWidget* tab, QWidget* content)
{
    tab->layout()->addWidget(content);
}

void SessionCentralWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_openDialogs > 0) {
        m_closeOwed = true;
        return;
    }
    // A close asked for while the questions are open (the main window's button once more) changes nothing.
    if (m_closing)
        return;
    m_closing = true;
    holdMeasuring(true);
    // Whatever the answer, the files written on leaving must be the last, and what is continued later
    // must be whole.
    finishAutoSave();
    const bool leave = askAndSave();
    m_closing = false;
    if (!leave) {
        holdMeasuring(false);
        return;
    }
    endMeasuring();
    CentralWidget::closeEvent(event);
}

bool SessionCentralWidget::askAndSave()
{
    const bool completed = m_completed;
    m_completed = false;
    if (!completed) {
        switch (askYesNoCancel(tr("Save current session?"))) {
        case QMessageBox::No:
            // The autosave is then the only copy: when it fails, the operator hears why and keeps the screen.
            // A reply that came while the question was open may have asked for one more in the background,
            // which must not end after this one.
            finishAutoSave();
            return succeededOrShown(writeAutoSave());
        case QMessageBox::Yes:
            break;
        default:
            return false;
        }
    }
    const QString proposed = m_fileName.isEmpty() ? predictFileName(m_extension) : m_fileName;
    const std::optional<QString> path =
        SaveFlow::saveAs(sessionsDirectory, proposed, m_extension,
                         [this](const QString& target) { return writeSession(target); });
    if (!path)
        return false;
    storeFileName(m_extension, *path);
    return true;
}

SessionCentralWidget::DialogScope::DialogScope(QWidget* inside)
{
    for (QWidget* widget = inside; widget && !m_screen; widget = widget->parentWidget())
        m_screen = qobject_cast<SessionCentralWidget*>(widget);
    if (m_screen)
        ++m_screen->m_openDialogs;
}

SessionCentralWidget::DialogScope::~DialogScope()
{
    if (!m_screen || --m_screen->m_openDialogs > 0 || !m_screen->m_closeOwed)
        return;
    m_screen->m_closeOwed = false;
    // Not from here: the code that ran the dialog is still on the stack and may use the screen.
    QTimer::singleShot(0, m_screen.data(), [screen = m_screen.data()] { screen->close(); });
}
