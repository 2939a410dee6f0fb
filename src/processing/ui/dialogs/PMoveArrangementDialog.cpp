#include "processing/ui/dialogs/PMoveArrangementDialog.h"

#include "widgets/Style.h"

PMoveArrangementDialog::PMoveArrangementDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpFixedDialog(this);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}
