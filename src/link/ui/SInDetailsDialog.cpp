/*
 * Shows an error's full text beside the instrument's records and saves both as one text file. The
 * constructor prepares the spaced-out text once, and the browser and content() both use it, so the
 * file matches the screen. Tool board mode decides in both places whether the records appear.
 */
#include "link/ui/SInDetailsDialog.h"

#include "core/Constants.h"
#include "core/MarkerFiles.h"
#include "core/Paths.h"
#include "widgets/SaveFlow.h"
#include "widgets/Style.h"

#include <QDateTime>
#include <QTextStream>

SInDetailsDialog::SInDetailsDialog(const QString& text, const QStringList& records, QWidget* parent)
    : QDialog(parent)
    , m_records(records)
{
    setupUi(this);
    setUpLargeDialog(this);
    m_windowTitleLabel->hide();
    setUpTextBrowser(m_textBrowser);
    setUpItemView(m_listWidget, false);

    // "A\nB" becomes "A\n\nB", which sets the lines apart as paragraphs. The argument is copied
    // first because replace() works in place.
    m_text = QString(text).replace('\n', QStringLiteral("\n\n"));
    m_textBrowser->setPlainText(m_text);
    m_listWidget->clear();
    // The log lines mean something only to a service engineer.
    if (isToolBoardMode())
        m_listWidget->addItems(m_records);

    connect(m_saveToFilePushButton, &QPushButton::clicked, this, &SInDetailsDialog::on_saveToFile);
}

QString SInDetailsDialog::content() const
{
    QString content = m_text;
    if (isToolBoardMode()) {
        for (const QString& record : m_records)
            content += '\n' + record;
    }
    return content;
}

void SInDetailsDialog::on_saveToFile()
{
    const QString proposedName = QDateTime::currentDateTime().toString(dateTimeFormat(false));
    const QString text = content();
    // The callbacks borrow the local text by reference, so they are valid only until this method
    // returns.
    SaveFlow::saveAs(textsDirectory, proposedName, txtExtension, [&text](const QString& path) {
        return writeTextFile(path, [&text](QTextStream& stream) { stream << text; });
    });
}
