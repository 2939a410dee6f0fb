#include "support/Journey.h"

#include "design/ui/DArrayTypeDialog.h"
#include "design/ui/DConfigureDialog.h"

#include <QTabWidget>

Journey::Journey()
{
    window.show();
    settle();
}

QString Journey::screenName() const
{
    return window.currentScreen() ? screen().metaObject()->className() : "";
}

bool Journey::reaches(const QString& screenName) const
{
    return waitUntil([&] { return this->screenName() == screenName; });
}

void Journey::press(const QString& buttonName)
{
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
    press("m_newTemplatePushButton");
    ASSERT_EQ(screenName(), "DTemplateBaseCentralWidget");
    choose(screen(), "m_instrumentComboBox", model);
    press("m_okPushButton");
    ASSERT_EQ(screenName(), "DTemplateCentralWidget");
    user.expect<DArrayTypeDialog>([](DArrayTypeDialog& dialog) {
        choose(dialog, "m_arrayTypeComboBox", "Dipole-Dipole");
        click(dialog, "m_okPushButton");
    });
    press("m_addUnitPushButton");
    user.expectClick<DConfigureDialog>();
    press("m_configurePushButton");
}
