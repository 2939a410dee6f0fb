#pragma once

#include "ui_MainWindow.h"
#include "widgets/CentralWidget.h"

#include <QMainWindow>

#include <memory>
#include <type_traits>
#include <vector>

/// The program's one window. It owns the open screens, which always form one path from the welcome screen to
/// the current one; the others on the path are parked, alive but without a parent. Its close button means
/// "back".
///
/// Which signal opens which screen is in app/routes/, one file per branch.
class MainWindow : public QMainWindow, private Ui::MainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Builds a screen from `arguments` and shows it. When it closes, the open screen of class `BackTo` is
    /// shown again and all screens after that one are deleted; by default that is the screen it was opened
    /// from.
    template <class Screen, class BackTo = void, class... Arguments>
    Screen* open(Arguments&&... arguments)
    {
        if (openScreen<Screen>())
            qFatal("MainWindow::open, %s is open already", Screen::staticMetaObject.className());
        CentralWidget* backTo = currentScreen();
        if constexpr (!std::is_void_v<BackTo>)
            backTo = openScreen<BackTo>();

        auto screen = std::make_unique<Screen>(std::forward<Arguments>(arguments)...);
        Screen* opened = screen.get();
        push(std::move(screen), backTo);
        return opened;
    }

    /// Lets a signal of `sender` open a screen that is built from the signal's arguments and leads no
    /// further.
    template <class Screen, class BackTo = void, class Sender, class... Arguments>
    void route(Sender* sender, void (Sender::*signal)(Arguments...))
    {
        connect(sender, signal, this, [this](Arguments... arguments) { open<Screen, BackTo>(arguments...); });
    }

    /// Lets a signal of `sender` call `handler` with this window and the signal's arguments.
    template <class Sender, class... Arguments, class Handler>
    void route(Sender* sender, void (Sender::*signal)(Arguments...), Handler handler)
    {
        connect(sender, signal, this,
                [this, handler](Arguments... arguments) { handler(*this, arguments...); });
    }

    /// The open screen of a class, current or parked; null when there is none.
    template <class Screen>
    Screen* openScreen() const
    {
        for (const auto& screen : m_screens) {
            if (auto* found = qobject_cast<Screen*>(screen.get()))
                return found;
        }
        return nullptr;
    }

    CentralWidget* currentScreen() const { return m_screens.empty() ? nullptr : m_screens.back().get(); }

    /// Shows an open screen again and deletes those after it. With null, none is left and the program ends.
    void returnTo(CentralWidget* screen);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void push(std::unique_ptr<CentralWidget> screen, CentralWidget* backTo);
    void setScreen(CentralWidget* screen);

    std::vector<std::unique_ptr<CentralWidget>> m_screens;
};
