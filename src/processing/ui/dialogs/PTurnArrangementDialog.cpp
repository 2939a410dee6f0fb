/*
 * Sets up a small modal question whose OK button accepts it; the answer stays in the radio button.
 */
#include "processing/ui/dialogs/PTurnArrangementDialog.h"

#include "widgets/Style.h"

PTurnArrangementDialog::PTurnArrangementDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpFixedDialog(this);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}
