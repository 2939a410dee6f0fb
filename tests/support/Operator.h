#pragma once

#include "support/Gui.h"

#include <QDialog>
#include <QMessageBox>

#include <deque>
#include <functional>
#include <vector>

/// Answers the modal dialogs that the program opens. A test says beforehand, in order, which it expects:
///
///     user.expectSave("Line1");
///     user.expectMessage("File saved");
///     click(screen, "m_savePushButton");
///
/// A dialog that is not the next one expected fails the test and is rejected; so does one that never came.
class Operator : public QObject
{
public:
    Operator();
    ~Operator() override;

    /// `answer` works the dialog, and must close it or start what will.
    template <class Dialog>
    void expect(std::function<void(Dialog&)> answer)
    {
        m_expected.push_back(
            {&Dialog::staticMetaObject, [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }});
    }

    /// A dialog in which one button is clicked.
    template <class Dialog>
    void expectClick(const QString& buttonName = "m_okPushButton")
    {
        expect<Dialog>([buttonName](Dialog& dialog) { click(dialog, buttonName); });
    }

    /// A message box that says `text`, written in English: in another language the box must show the
    /// translation that the program's catalogues give it where the program translated it, and a box that
    /// shows it in English there fails the test, but for the few texts that stay English on purpose.
    void expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

    /// Every dialog of this type that comes while no expected one is due, however often, is worked so.
    template <class Dialog>
    void alwaysAnswer(std::function<void(Dialog&)> answer)
    {
        m_standing.push_back(
            {&Dialog::staticMetaObject, [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }});
    }

    /// The save dialog, in which this name is typed.
    void expectSave(const QString& name);

    /// The file dialog, in which these files of one directory are chosen.
    void expectFiles(const QStringList& paths);

    /// `look` sees every modal dialog that comes, before it is answered.
    void inspectEach(std::function<void(QDialog&)> look) { m_inspect = std::move(look); }

    /// Whether every dialog expected so far has come.
    bool isDone() const { return m_expected.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation
    {
        const QMetaObject* type;
        std::function<void(QDialog&)> answer;
    };

    void answer(QDialog& dialog);

    std::deque<Expectation> m_expected;
    std::vector<Expectation> m_standing;
    std::function<void(QDialog&)> m_inspect;
};
