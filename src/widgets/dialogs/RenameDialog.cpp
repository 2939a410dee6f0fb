/*
 * Offers the old name for editing; the OK button closes the dialog only once acceptText has
 * nothing to refuse. A refusal shows a message and leaves the typed text in place.
 */
#include "widgets/dialogs/RenameDialog.h"

#include "core/Paths.h"
#include "widgets/Style.h"
#include "widgets/dialogs/MsgBox.h"

#include <algorithm>

namespace {

/// A line break or a control character would cut the rows of the exports that write the name in two.
bool isRefusedCharacter(QChar character)
{
    // The control category covers line feed, carriage return and tab. The two Unicode separators
    // have categories of their own, so they are tested by value.
    return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
           character == QChar::ParagraphSeparator;
}

} // namespace

RenameDialog::RenameDialog(const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    styleLineEdit(m_lineEdit, false, maxFileNameLength());
    m_lineEdit->setText(text);
    setUpFixedDialog(this);

    connect(m_clearPushButton, &QPushButton::clicked, m_lineEdit, &QLineEdit::clear);
    connect(m_okPushButton, &QPushButton::clicked, this, &RenameDialog::acceptText);
    m_lineEdit->setFocus();
}

void RenameDialog::acceptText()
{
    const QString name = text();
    if (name.isEmpty())
        showMessage(tr("Enter the text"));
    else if (std::any_of(name.cbegin(), name.cend(), isRefusedCharacter))
        showMessage(tr("A name may not hold a line break or a control character"));
    else
        accept();
}
