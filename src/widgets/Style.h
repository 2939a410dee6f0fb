#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>

class QAbstractItemView;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QProgressBar;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTextBrowser;
class QWidget;

// One look and behaviour for the widgets of all screens; called right after the form's set-up.

void setFramed(QFrame* frame, bool framed);

/// `color` tints border and background unless it is transparent. A vertical label's text must be set before.
void styleLabel(QLabel* label, bool bordered, bool vertical, Qt::Alignment alignment, const QColor& color);

// The three usual kinds of label: bordered and tinted, bordered in grey, and neither.
void styleTitleLabel(QLabel* label, const QColor& color = Qt::green);
void styleValueLabel(QLabel* label, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
void stylePlainLabel(QLabel* label, Qt::Alignment alignment);

/// Red while invalid. A `maxLength` above 0 limits the text and makes room for it.
void styleLineEdit(QLineEdit* edit, bool invalid, quint8 maxLength);

void setUpItemView(QAbstractItemView* view, bool selectRows);
void alignItemRight(QListWidgetItem* item);
void setUpProgressBar(QProgressBar* bar, bool textVisible, int maximum);
void setUpScrollArea(QScrollArea* area, bool horizontalScrollBar);
void setUpTableView(QTableView* table, bool sortable);
void setTabsAtBottom(QTabWidget* tabs, bool atBottom);

/// The browser's owner follows its links.
void setUpTextBrowser(QTextBrowser* browser);

void setUpMessageBox(QWidget* dialog);

/// Fixes the size at the present size hint, so call it once the dialog is filled.
void setUpFixedDialog(QWidget* dialog);

/// The size that every screen and large dialog is made for: 1024 x 600.
QSize smallestScreenSize();

/// That size, lowered to the client area that a screen's `available` area leaves once the window `frame` is
/// counted.
QSize fittingMinimumSize(const QSize& available, const QMargins& frame);

/// Minimum size `smallestScreenSize`, lowered to what the window's screen leaves once its frame is counted.
/// On a screen that small, and in hidden mode, the window opens maximised.
void setUpMainWindowSize(QWidget* window);

/// Leaves no dialog type in the window flags: a dialog with a parent would be embedded in it, so give it
/// none.
void setUpLargeDialog(QWidget* dialog);

void setUpFileDialog(QFileDialog* dialog, const QString& filter, bool save, bool singleFile);
