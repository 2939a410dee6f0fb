/*
 * Carries a test from screen to screen by clicking widgets of whichever screen is current. The
 * screen is looked up afresh for each action, since a click may replace it, and the event loop is
 * settled after each so that the next lookup finds the result. Dialogs are answered by the
 * Operator, whose expectations must be queued before the press that opens them.
 */
#include "support/Journey.h"

#include "design/ui/DArrayTypeDialog.h"
#include "design/ui/DConfigureDialog.h"

#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

/// Presses and releases the mouse over a cell of the shown unit's grid, as an operator picks it.
void clickCell(QWidget& templateScreen, int spacing, int level)
{
    // The row is the spacing and the column the level, both counted from 1: spacing 2, level 1 is
    // row 1, column 0. Scrolling comes first because visualRect is in viewport coordinates, and a
    // cell out of view would put the click outside the viewport.
    auto& tabs = child<QTabWidget>(templateScreen, "m_unitTabWidget");
    auto& grid = child<QTableWidget>(*tabs.currentWidget());
    const QModelIndex cell = grid.model()->index(spacing - 1, level - 1);
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
}

} // namespace

Journey::Journey()
{
    window.show();
    settle();
}

QString Journey::screenName() const
{
    // Empty while there is no current screen, which screen() would dereference.
    return window.currentScreen() ? screen().metaObject()->className() : "";
}

bool Journey::reaches(const QString& screenName) const
{
    return waitUntil([&] { return this->screenName() == screenName; });
}

void Journey::press(const QString& buttonName)
{
    // Taken before the click, which may bring up another screen.
    screenshot(screen());
    click(screen(), buttonName);
    settle();
}

void Journey::showTab(const QString& pageName)
{
    QWidget& page = child(screen(), pageName);
    // A page lies in the stack of its tab widget.
    auto* tabs = qobject_cast<QTabWidget*>(page.parent()->parent());
    ASSERT_TRUE(tabs && tabs->isVisible() && tabs->isTabEnabled(tabs->indexOf(&page)));
    tabs->setCurrentWidget(&page);
    settle();
    screenshot(screen());
}

void Journey::goBack()
{
    screenshot(screen());
    window.close();
    settle();
}

void Journey::makeTemplate(const QString& model)
{
    // A fatal failure returns only from the function it occurs in, so without this check the steps
    // below would run on the wrong screen.
    ASSERT_NO_FATAL_FAILURE(addDipoleDipoleUnit(model, {}, {}));
    user.expectClick<DConfigureDialog>();
    press("m_configurePushButton");
}

void Journey::makeTourTemplate()
{
    ASSERT_NO_FATAL_FAILURE(addDipoleDipoleUnit("Dunel", "32", "1"));
    for (const auto& [spacing, level] : {std::pair(1, 1), {1, 2}, {1, 3}, {2, 1}})
        clickCell(screen(), spacing, level);
}

void Journey::addDipoleDipoleUnit(const QString& model, const QString& electrodes, const QString& spacing)
{
    press("m_newTemplatePushButton");
    ASSERT_EQ(screenName(), "DTemplateBaseCentralWidget");
    choose(screen(), "m_instrumentComboBox", model);
    // An empty argument leaves the value that the screen already shows.
    if (!electrodes.isEmpty())
        choose(screen(), "m_electrodesComboBox", electrodes);
    if (!spacing.isEmpty()) {
        auto& box = child<QDoubleSpinBox>(screen(), "m_electrodesSpacingDoubleSpinBox");
        // Selected so that the typed digits replace the old value instead of joining it.
        box.selectAll();
        QTest::keyClicks(&box, spacing);
    }
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "DTemplateCentralWidget");
    user.expect<DArrayTypeDialog>([](DArrayTypeDialog& dialog) {
        choose(dialog, "m_arrayTypeComboBox", "Dipole-Dipole");
        click(dialog, "m_okPushButton");
    });
    press("m_addUnitPushButton");
}
