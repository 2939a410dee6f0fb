#include "widgets/dialogs/RenameDialog.h"

#include "core/Paths.h"
#include "widgets/Style.h"
#include "widgets/dialogs/MsgBox.h"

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
    if (text().isEmpty())
        showMessage(tr("Enter the text"));
    else
        accept();
}
