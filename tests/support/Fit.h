#pragma once

#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

/// What an operator could not reach or read among the input controls of the top-level widget `window`: every
/// visible button, line edit, spin box, combo box, slider and tab bar that does not lie whole inside the
/// window's visible area, that is squeezed below its minimum size, or that a visible sibling covers. One line
/// each, naming the control's object name, class and geometry in the window; empty when all fit.
///
/// The visible area is the window's own, cut to `area` from its top-left corner when `area` is valid, e.g.
/// the client area a small screen leaves to a dialog. A control inside a scroll area counts as reachable when
/// it lies within the scroll area's widget and the viewport can show it whole. Controls on hidden tab pages
/// are not visible, so bring up each page and look again.
[[nodiscard]] QStringList controlsOutOfReach(const QWidget& window, const QSize& area = {});

/// Runs `look` once for every combination of tab pages under `root` that an operator can bring up: the
/// pages shown now, then each other enabled and visible tab in turn, nested tabs included.
void onEveryPage(QWidget& root, const std::function<void()>& look);

/// The client area that the smallest field screen leaves to a maximised window: a 1024 x 600 display less a
/// 30-pixel task bar and a 30-pixel title bar.
constexpr QSize fieldClientArea(1024, 540);

/// Sizes a shown main window or large dialog as the program's rule does on that screen, where it opens
/// maximised: the minimum the rule gives there, and the whole client area.
void putOnFieldScreen(QWidget& window);

/// While it lives, the catalogues of the language of that index are installed, in place of those before it:
/// build the window after.
class LanguageChosen
{
public:
    explicit LanguageChosen(int index);
    ~LanguageChosen();
    LanguageChosen(const LanguageChosen&) = delete;
    LanguageChosen& operator=(const LanguageChosen&) = delete;

private:
    int m_former;
};

/// English, Russian, Spanish: the name of each language index, for messages and test names.
const char* languageName(int index);

/// Builds a window with `make` in each language in turn, shows it (a large dialog as on the field screen) and
/// lists what does not fit the field's client area on any of its tab pages, each line led by the language and
/// the window's class.
[[nodiscard]] QStringList outOfReachInEachLanguage(const std::function<std::unique_ptr<QWidget>()>& make);
