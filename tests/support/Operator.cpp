#include "support/Operator.h"

#include "core/Language.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/MsgBox.h"
#include "widgets/dialogs/SaveDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

Operator::Operator()
{
    qApp->installEventFilter(this);
}

Operator::~Operator()
{
    for (const Expectation& expectation : m_expected)
        ADD_FAILURE() << "This dialog never came: " << expectation.type->className();
}

void Operator::expectMessage(const QString& text, QMessageBox::StandardButton answer)
{
    expect<MsgBox>([text, answer](MsgBox& box) {
        // In another language the box shows the catalogue's text.
        if (languageIndex() == englishLanguageIndex) {
            EXPECT_EQ(box.text(), text);
        }
        if (QAbstractButton* button = box.button(answer))
            return button->click();
        ADD_FAILURE() << "The box lacks the button to answer with";
        box.reject();
    });
}

void Operator::expectSave(const QString& name)
{
    expect<SaveDialog>([name](SaveDialog& dialog) {
        enter(dialog, "m_lineEdit", name);
        click(dialog, "m_okPushButton");
    });
}

void Operator::expectFiles(const QStringList& paths)
{
    expect<FileDialog>([paths](FileDialog& dialog) {
        QStringList names;
        for (const QString& path : paths)
            names.append('"' + QFileInfo(path).fileName() + '"');
        dialog.setDirectory(QFileInfo(paths.first()).absolutePath());
        child<QLineEdit>(dialog, "fileNameEdit").setText(names.join(' '));
        dialog.accept();
    });
}

bool Operator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Answered from inside its own event loop, which has not started yet.
        if (dialog && dialog->isModal())
            QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
    }
    return false;
}

void Operator::answer(QDialog& dialog)
{
    screenshot(dialog);
    if (m_inspect)
        m_inspect(dialog);
    if (m_expected.empty() || !m_expected.front().type->cast(&dialog)) {
        for (const Expectation& standing : m_standing) {
            if (standing.type->cast(&dialog))
                return standing.answer(dialog);
        }
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        ADD_FAILURE() << "Unexpected " << dialog.metaObject()->className() << ' '
                      << qPrintable(box ? box->text() : dialog.windowTitle());
        dialog.done(QDialog::Rejected);
        return;
    }
    const Expectation expectation = std::move(m_expected.front());
    m_expected.pop_front();
    expectation.answer(dialog);
}
