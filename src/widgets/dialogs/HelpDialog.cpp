/*
 * Walks a reader through HTML pages held in the program's resources. A clicked link reaches
 * followLink, which lets choosePage ask for one target when several are offered, and then opens a
 * page or goes back. m_pageName holds the page on show and m_history the pages left behind it, so
 * showPage must be the way to change pages.
 */
#include "widgets/dialogs/HelpDialog.h"

#include "core/Language.h"
#include "core/storage/Files.h"
#include "widgets/Style.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int layoutGap = 4;

// Gives no value when the menu is dismissed. Captions must differ within one link, since the
// chosen entry finds its page through its text.
std::optional<QString> choosePage(const QVector<HelpLinkItem>& items)
{
    QMenu menu;
    QMap<QString, QString> pagesByCaption;
    for (const HelpLinkItem& item : items) {
        menu.addAction(item.caption);
        pagesByCaption.insert(item.caption, item.page);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    return pagesByCaption.value(chosen->text());
}

} // namespace

HelpDialog::HelpDialog(const QString& pageName, QWidget* parent)
    : QDialog(parent)
    , m_textBrowser(addBrowser(this))
{
    setObjectName("HelpDialog");
    setWindowTitle(tr("Help"));
    setUpLargeDialog(this);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &HelpDialog::followLink);
    // The history is still empty here, so ".." on the first page closes the dialog.
    showPage(pageName);
}

QTextBrowser* HelpDialog::addBrowser(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setObjectName("verticalLayout");
    layout->setSpacing(layoutGap);
    layout->setContentsMargins(layoutGap, layoutGap, layoutGap, layoutGap);

    auto* titleLabel = new QLabel(window);
    titleLabel->setObjectName("m_windowTitleLabel");
    titleLabel->hide();
    layout->addWidget(titleLabel);

    auto* browser = new QTextBrowser(window);
    browser->setObjectName("m_textBrowser");
    setUpTextBrowser(browser);
    layout->addWidget(browser);
    return browser;
}

void HelpDialog::loadPage(QTextBrowser* browser, const QString& pageName)
{
    const QString path = QString(":/html/%1/%2.html").arg(languageFolder(), pageName);
    QByteArray html;
    if (readBytes(path, html))
        browser->setHtml(QString::fromUtf8(html));
    else
        browser->setPlainText(tr("Can not find help for") + QString(" \"%1\"").arg(path));
}

void HelpDialog::showPage(const QString& pageName)
{
    m_pageName = pageName;
    loadPage(m_textBrowser, pageName);
}

void HelpDialog::followLink(const QUrl& link)
{
    const QString text = link.toString();
    const std::optional<QString> target = text.contains(',') ? choosePage(helpLinkItems(text)) : text;
    if (!target)
        return;

    if (*target != "..") {
        // The current page is stored before showPage overwrites m_pageName. Going back takes the
        // last entry out and adds none, so there is no way forward again.
        m_history.append(m_pageName);
        showPage(*target);
    } else if (m_history.isEmpty()) {
        accept();
    } else {
        showPage(m_history.takeLast());
    }
}

QVector<HelpLinkItem> helpLinkItems(const QString& target)
{
    if (!target.contains(','))
        return {{target, target}};
    QVector<HelpLinkItem> items;
    for (const QString& item : target.split(',')) {
        // split() gives at least one piece, so an item without "@" has the same piece as caption
        // and page.
        const QStringList pieces = item.split('@');
        items.append({pieces.first(), pieces.last()});
    }
    return items;
}

void showHelp(const QString& pageName)
{
    HelpDialog(pageName).exec();
}

void connectHelp(QAbstractButton* button, QWidget* owner)
{
    // The class name is read at the click, so a call from a base class constructor still finds the
    // final class. With owner as context, the connection ends when owner is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, owner,
                     [owner] { showHelp(owner->metaObject()->className()); });
}
