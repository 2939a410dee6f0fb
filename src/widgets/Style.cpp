#include "widgets/Style.h"

#include "core/MarkerFiles.h"
#include "widgets/Measures.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QWindow>

namespace {

constexpr QSize smallestScreen(1024, 600);
constexpr int rowsMeasuredForWidth = 100;
constexpr Qt::WindowFlags bareDialogFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

/// Empty when the label keeps the sheet it has.
QString labelStyleSheet(bool bordered, const QColor& color)
{
    if (color == Qt::transparent)
        return bordered ? "QLabel { border: 1px solid #B9B9B9; }" : "";
    const QString sheet =
        bordered ? "QLabel { border: 1px solid rgb(%1, %2, %3); background: rgba(%1, %2, %3, 32); }"
                 : "QLabel { background: rgba(%1, %2, %3, 32); }";
    return sheet.arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

void setFramed(QFrame* frame, bool framed)
{
    Q_CHECK_PTR(frame);
    frame->setFrameStyle(framed ? QFrame::StyledPanel : QFrame::NoFrame);
}

void styleLabel(QLabel* label, bool bordered, bool vertical, Qt::Alignment alignment, const QColor& color)
{
    Q_CHECK_PTR(label);
    const QString sheet = labelStyleSheet(bordered, color);
    if (!sheet.isEmpty())
        label->setStyleSheet(sheet);
    if (vertical) {
        label->setText(label->text().split(QString(), Qt::SkipEmptyParts).join('\n'));
        label->setMinimumWidth(checkBoxHeight());
    }
    label->setAlignment(alignment);
}

void styleTitleLabel(QLabel* label, const QColor& color)
{
    styleLabel(label, true, false, Qt::AlignLeft | Qt::AlignVCenter, color);
}

void styleValueLabel(QLabel* label, Qt::Alignment alignment)
{
    styleLabel(label, true, false, alignment, Qt::transparent);
}

void stylePlainLabel(QLabel* label, Qt::Alignment alignment)
{
    styleLabel(label, false, false, alignment, Qt::transparent);
}

void styleLineEdit(QLineEdit* edit, bool invalid, quint8 maxLength)
{
    Q_CHECK_PTR(edit);
    edit->setStyleSheet(
        invalid ? "QLineEdit { border: 1px solid rgb(255, 0, 0); background: rgba(255, 0, 0, 32); }"
                : "QLineEdit { border: 1px solid #B9B9B9; }");
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
        edit->setMinimumWidth(textWidth(QString(maxLength, ' ')));
    }
}

void setUpItemView(QAbstractItemView* view, bool selectRows)
{
    Q_CHECK_PTR(view);
    view->setAlternatingRowColors(true);
    view->setDropIndicatorShown(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (selectRows)
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(selectRows ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void alignItemRight(QListWidgetItem* item)
{
    Q_CHECK_PTR(item);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void setUpProgressBar(QProgressBar* bar, bool textVisible, int maximum)
{
    Q_CHECK_PTR(bar);
    bar->setAlignment(Qt::AlignCenter);
    bar->setMaximum(maximum);
    bar->setTextVisible(textVisible);
}

void setUpScrollArea(QScrollArea* area, bool horizontalScrollBar)
{
    Q_CHECK_PTR(area);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
}

void setUpTableView(QTableView* table, bool sortable)
{
    Q_CHECK_PTR(table);
    table->setAlternatingRowColors(true);
    table->setAutoScroll(false);
    table->setCornerButtonEnabled(false);
    table->setDragEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSortingEnabled(sortable);
    table->setTabKeyNavigation(false);
    table->setTextElideMode(Qt::ElideLeft);
    table->setWordWrap(false);

    QHeaderView* columns = table->horizontalHeader();
    columns->setResizeContentsPrecision(rowsMeasuredForWidth);
    columns->setSectionsClickable(true);
    columns->setSortIndicatorShown(sortable);
    columns->setStretchLastSection(true);
    columns->setVisible(true);

    QHeaderView* rows = table->verticalHeader();
    rows->setSectionsClickable(false);
    rows->setSortIndicatorShown(false);
    rows->setStretchLastSection(false);
    rows->setVisible(false);
}

void setTabsAtBottom(QTabWidget* tabs, bool atBottom)
{
    Q_CHECK_PTR(tabs);
    if (atBottom)
        tabs->setTabPosition(QTabWidget::South);
}

void setUpTextBrowser(QTextBrowser* browser)
{
    Q_CHECK_PTR(browser);
    browser->setOpenLinks(false);
}

void setUpMessageBox(QWidget* dialog)
{
    Q_CHECK_PTR(dialog);
    dialog->setWindowFlags(bareDialogFlags);
    dialog->setStyleSheet("QPushButton:focus { border: 1px solid #B90000; }");
    // The style sheet's minimum width overrides a button's own size hint in its layout, and a box with a
    // short text is no wider than that minimum, so a long translation beside an icon would be cut off.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        button->ensurePolished();
        button->setMinimumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
    }
}

void setUpFixedDialog(QWidget* dialog)
{
    Q_CHECK_PTR(dialog);
    dialog->setWindowFlags(bareDialogFlags | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(dialog->sizeHint());
}

namespace {

/// Keeps a window's minimum size within what its screen leaves to it. The window manager tells the frame only
/// once the window is on the screen, so the size is looked at again when the window is shown and moved, until
/// the frame is known.
class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                    event->type() == QEvent::Resize))
            fit();
        return false;
    }

private:
    void fit()
    {
        const QWindow* handle = m_window->windowHandle();
        const QMargins frame = handle && m_window->isVisible() ? handle->frameMargins() : QMargins();
        const QScreen* screen = m_window->screen();
        const QSize available = screen ? screen->availableGeometry().size() : smallestScreenSize();
        // Only a change of screen or frame moves the minimum, never the window's own moving and resizing.
        if (available == m_available && frame == m_frame)
            return;
        m_available = available;
        m_frame = frame;
        const QSize least = fittingMinimumSize(available, frame);
        m_window->setMinimumSize(least);
        // Maximised once, as the operator may make the window smaller afterwards.
        if (least != smallestScreenSize() && !m_maximised) {
            m_maximised = true;
            m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
        }
        if (!frame.isNull()) {
            m_window->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget* m_window;
    QSize m_available;
    QMargins m_frame;
    bool m_maximised = false;
};

} // namespace

QSize smallestScreenSize()
{
    return smallestScreen;
}

QSize fittingMinimumSize(const QSize& available, const QMargins& frame)
{
    const QSize client(available.width() - frame.left() - frame.right(),
                       available.height() - frame.top() - frame.bottom());
    return smallestScreen.boundedTo(client).expandedTo(QSize(0, 0));
}

void setUpMainWindowSize(QWidget* window)
{
    Q_CHECK_PTR(window);
    window->setMinimumSize(smallestScreen);
    if (isHiddenMode())
        window->setWindowState(Qt::WindowMaximized);
    new ScreenFit(window);
}

void setUpLargeDialog(QWidget* dialog)
{
    Q_CHECK_PTR(dialog);
    dialog->setWindowFlags(Qt::WindowCloseButtonHint);
    setUpMainWindowSize(dialog);
}

void setUpFileDialog(QFileDialog* dialog, const QString& filter, bool save, bool singleFile)
{
    Q_CHECK_PTR(dialog);
    QStringList filters = {QString("%1 (*)").arg(QObject::tr("All files"))};
    if (!filter.isEmpty())
        filters.prepend(filter);
    dialog->setNameFilters(filters);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog->setFileMode(QFileDialog::AnyFile);
    else
        dialog->setFileMode(singleFile ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
}
