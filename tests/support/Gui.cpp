/*
 * Finds widgets by object name and works them with simulated input or a setter, then leaves it to
 * settle or waitUntil to run the event loop. Both send deferred deletions themselves, because
 * processEvents called outside a running loop does not carry them out. A failed assertion leaves
 * only the helper it stands in, so the calling test goes on unless it checks for that.
 */
#include "support/Gui.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

void click(const QWidget& parent, const QString& buttonName)
{
    auto& button = child<QAbstractButton>(parent, buttonName);
    ASSERT_TRUE(button.isVisible() && button.isEnabled()) << qPrintable(buttonName) << " is out of reach";
    // Near the left edge, where a stretched check box still takes clicks.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(qMin(8, button.width() / 2), button.height() / 2));
}

void choose(const QWidget& parent, const QString& comboBoxName, const QString& itemText)
{
    auto& comboBox = child<QComboBox>(parent, comboBoxName);
    const int index = comboBox.findText(itemText);
    ASSERT_TRUE(index >= 0 && comboBox.isEnabled())
        << qPrintable(comboBoxName + " does not offer " + itemText);
    // Emits currentIndexChanged if the index changes, but not activated, which Qt keeps for a
    // choice made by the user.
    comboBox.setCurrentIndex(index);
}

void enter(const QWidget& parent, const QString& lineEditName, const QString& text)
{
    auto& edit = child<QLineEdit>(parent, lineEditName);
    edit.clear();
    // Key by key, so that the edit's validator applies and textEdited is emitted, as in real
    // typing.
    QTest::keyClicks(&edit, text);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // Wakes the loop for conditions that no event announces.
    QTimer heartbeat;
    heartbeat.start(10);
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // Looked at only after the condition has failed, so a timeout of 0 still tests it once.
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void screenshot(QWidget& widget)
{
    const QString directory = qEnvironmentVariable("OMBREL_SCREENSHOTS");
    if (directory.isEmpty() || !QDir().mkpath(directory))
        return;
    static int taken = 0;
    // A parameterised test's name holds a slash, which would read as a directory: Fits/2 becomes
    // Fits-2.
    const QString test =
        QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    widget.window()->grab().save(
        QString("%1/%2-%3-%4.png").arg(directory, widget.metaObject()->className(), test).arg(++taken));
}
