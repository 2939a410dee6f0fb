/*
 * Presents an error in two stages: a shortened text in a small dialog, and the full text with its
 * records in SInDetailsDialog on request. presentErrorsInDialog() installs this as the error
 * presenter of SReportListener, so the dialogs open from within report handling and hold it up
 * until they are closed.
 */
#include "link/ui/SErrorDialog.h"

#include "link/protocol/SReportListener.h"
#include "link/protocol/reports/ErrorReport.h"
#include "link/ui/SInDetailsDialog.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

#include <QGuiApplication>
#include <QScreen>

SErrorDialog::SErrorDialog(const QString& text, const QStringList& records, QWidget* parent)
    : QDialog(parent)
    , m_text(text)
    , m_records(records)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    styleLabel(m_label, false, false, Qt::AlignCenter, Qt::transparent);
    m_label->setText(shortText(m_text));
    // Needs the text set above, since it measures the label, and comes before the dialog's size is
    // settled.
    wrapLongText();
    setUpFixedDialog(this);

    connectHelp(m_helpToolButton, this);
    connect(m_inDetailsPushButton, &QPushButton::clicked, this, &SErrorDialog::showDetails);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString SErrorDialog::shortText(const QString& text)
{
    const QStringList lines = text.split('\n');
    // "A\nB\nC" becomes "A\nC"; with two or four lines just "A" is left. split() gives at least
    // one element even for an empty text, so lines[0] exists.
    if (lines.size() == 3)
        return lines[0] + '\n' + lines[2];
    return lines[0];
}

void SErrorDialog::wrapLongText()
{
    // An instrument's line can be far wider than the field tablet's screen; the dialog must stay on it.
    m_label->ensurePolished();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : smallestScreenWidth;
    // The operator may have chosen a large font.
    const int widest = qMin(m_label->fontMetrics().averageCharWidth() * longestLine, screenWidth * 3 / 4);
    if (m_label->sizeHint().width() <= widest)
        return;
    m_label->setWordWrap(true);
    m_label->setFixedSize(widest, m_label->heightForWidth(widest));
}

void SErrorDialog::showDetails()
{
    SInDetailsDialog details(m_text, m_records);
    details.exec();
    // Closing the details also closes this dialog, so the operator need not dismiss the same error
    // twice.
    accept();
}

void presentErrorsInDialog()
{
    SReportListener::setErrorPresenter([](const ErrorReport& report) {
        SErrorDialog dialog(report.text(), report.records());
        dialog.exec();
    });
}
