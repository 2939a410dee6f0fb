#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

class QAbstractButton;
class QTextBrowser;

/// Shows the built-in help pages in the language of this run, and follows their links: a page name, ".." for
/// back, or "caption@page,caption@page" for a menu of pages.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(const QString& pageName, QWidget* parent = nullptr);

    /// Fills `window` with a browser for help pages.
    static QTextBrowser* addBrowser(QWidget* window);

    /// Shows the page in `browser`, or says that it is missing.
    static void loadPage(QTextBrowser* browser, const QString& pageName);

private:
    void showPage(const QString& pageName);
    void followLink(const QUrl& link);

    QTextBrowser* m_textBrowser;
    QString m_pageName;
    QStringList m_history;
};

/// One choice that a help link offers: the caption of its menu entry and the page it opens.
struct HelpLinkItem
{
    QString caption;
    QString page;
};

/// What a link target offers: a target without commas is one page, used as it stands (".." included);
/// otherwise each comma-separated item is "caption@page", or a page name that is its own caption.
QVector<HelpLinkItem> helpLinkItems(const QString& target);

/// Runs the help dialog on a page.
void showHelp(const QString& pageName);

/// Makes `button` show the page named after the concrete class of `owner`.
void connectHelp(QAbstractButton* button, QWidget* owner);
