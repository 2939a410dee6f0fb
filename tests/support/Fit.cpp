#include "support/Fit.h"

#include "core/Language.h"
#include "support/Gui.h"
#include "widgets/Style.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

namespace {

bool isInputControl(const QWidget& widget)
{
    if (qobject_cast<const QScrollBar*>(&widget))
        return false;
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        return tabs->count() > 0;
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget);
}

/// A line edit of a combo box, the scroll buttons of a tab bar: parts of a control, judged with it.
bool isPartOfControl(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* above = widget.parentWidget(); above && above != &window;
         above = above->parentWidget()) {
        if (isInputControl(*above))
            return true;
    }
    return false;
}

bool isScrollAreaViewport(const QWidget& widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget;
}

QString describe(const QWidget& control, const QWidget& window, const QString& fault)
{
    const QRect geometry(control.mapTo(&window, QPoint()), control.size());
    return QString("%1 (%2) at %3,%4 %5x%6: %7")
        .arg(control.objectName().isEmpty() ? QString("unnamed") : control.objectName(),
             control.metaObject()->className())
        .arg(geometry.x())
        .arg(geometry.y())
        .arg(geometry.width())
        .arg(geometry.height())
        .arg(fault);
}

/// A sibling above `widget` in the stacking order that hides part of `rect`, in the parent's coordinates.
const QWidget* coveringSibling(const QWidget& widget, const QRect& rect)
{
    const QObjectList& siblings = widget.parentWidget()->children();
    for (int i = siblings.indexOf(const_cast<QWidget*>(&widget)) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        // A size grip lies over the corner by design.
        if (sibling && !sibling->isWindow() && sibling->isVisible() &&
            !qobject_cast<const QSizeGrip*>(sibling) && sibling->geometry().intersects(rect))
            return sibling;
    }
    return nullptr;
}

/// Why the control cannot be reached or read whole, or nothing.
QString fault(const QWidget& control, const QWidget& window, const QRect& visible)
{
    // A button of an icon alone reads as long as the icon is whole; any other control needs its least size.
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    const QSize least = button && button->text().isEmpty() && !button->icon().isNull()
                            ? button->iconSize()
                            : control.minimumSizeHint();
    if (control.height() < least.height())
        return QString("squeezed to a height below %1").arg(least.height());
    if (button && !button->text().isEmpty() && control.width() < least.width())
        return QString("its text is cut: narrower than %1").arg(least.width());

    // Walk up to the window, keeping the part that must be seen whole in each parent's coordinates.
    QRect rect = control.rect();
    const QWidget* widget = &control;
    while (widget != &window) {
        const QWidget* parent = widget->parentWidget();
        rect.translate(widget->pos());
        if (const QWidget* sibling = coveringSibling(*widget, rect)) {
            return QString("covered by %1 (%2)")
                .arg(sibling->objectName(), sibling->metaObject()->className());
        }
        if (isScrollAreaViewport(*parent)) {
            // Scrolling brings any part of the area's content into view, if the viewport can hold it.
            if (rect.width() > parent->width() || rect.height() > parent->height())
                return QString("larger than its scroll area's view of %1x%2")
                    .arg(parent->width())
                    .arg(parent->height());
            rect = parent->rect();
        } else if (!parent->rect().contains(rect)) {
            return QString("cut by %1 (%2)").arg(parent->objectName(), parent->metaObject()->className());
        }
        widget = parent;
    }
    if (!visible.contains(rect))
        return "outside the window's visible area";
    return {};
}

} // namespace

QStringList controlsOutOfReach(const QWidget& window, const QSize& area)
{
    const QRect visible = area.isValid() ? window.rect().intersected(QRect(QPoint(), area)) : window.rect();
    QStringList found;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != &window || !isInputControl(*control) ||
            isPartOfControl(*control, window))
            continue;
        const QString why = fault(*control, window, visible);
        if (!why.isEmpty())
            found.append(describe(*control, window, why));
    }
    return found;
}

namespace {

// The work area of the smallest field screen, and the window frame's title bar.
constexpr QSize fieldWorkArea(1024, 570);
constexpr QMargins fieldFrame(0, 30, 0, 0);

} // namespace

void onEveryPage(QWidget& root, const std::function<void()>& look)
{
    QList<QTabWidget*> outermost;
    for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        bool nested = false;
        for (QWidget* above = tabs->parentWidget(); above && above != &root; above = above->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(above);
        if (!nested && tabs->isVisible())
            outermost.append(tabs);
    }
    look();
    for (QTabWidget* tabs : outermost) {
        const int shown = tabs->currentIndex();
        for (int index = 0; index < tabs->count(); ++index) {
            // A hidden tab is one the operator cannot bring up, so its page is never seen.
            if (index == shown || !tabs->isTabEnabled(index) || !tabs->isTabVisible(index))
                continue;
            tabs->setCurrentIndex(index);
            settle();
            onEveryPage(*tabs->widget(index), look);
        }
        tabs->setCurrentIndex(shown);
        settle();
    }
}

void putOnFieldScreen(QWidget& window)
{
    settle(); // the window system's own answer to the window being shown
    window.setWindowState(Qt::WindowNoState);
    window.setMinimumSize(fittingMinimumSize(fieldWorkArea, fieldFrame));
    window.resize(fieldClientArea);
    settle();
}

namespace {

void removeTranslators()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

LanguageChosen::LanguageChosen(int index)
    : m_former(languageIndex())
{
    removeTranslators();
    setLanguageIndex(index);
    installTranslators();
}

LanguageChosen::~LanguageChosen()
{
    removeTranslators();
    setLanguageIndex(m_former);
    installTranslators();
}

const char* languageName(int index)
{
    static const char* const names[] = {"English", "Russian", "Spanish"};
    return index >= 0 && index < 3 ? names[index] : "Unknown";
}

QStringList outOfReachInEachLanguage(const std::function<std::unique_ptr<QWidget>()>& make)
{
    QStringList found;
    for (const int language : {englishLanguageIndex, russianLanguageIndex, spanishLanguageIndex}) {
        const LanguageChosen chosen(language);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        settle();
        // A large dialog has no dialog type: it is sized as the main window is.
        if (window->windowType() != Qt::Dialog)
            putOnFieldScreen(*window);
        screenshot(*window);
        QStringList lines;
        onEveryPage(*window, [&] { lines += controlsOutOfReach(*window, fieldClientArea); });
        lines.removeDuplicates();
        for (const QString& line : lines)
            found.append(
                QString("%1, %2: %3").arg(languageName(language), window->metaObject()->className(), line));
    }
    return found;
}
