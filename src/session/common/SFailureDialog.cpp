/*
 * Lets the operator answer a failed step with one of three buttons. Each of them goes through
 * choose(), which stores the answer and then closes the dialog.
 */
#include "session/common/SFailureDialog.h"

#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

SFailureDialog::SFailureDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    resize(400, 200);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    styleLabel(m_label, false, false, Qt::AlignCenter, Qt::transparent);
    setUpFixedDialog(this);

    connect(m_skipPushButton, &QPushButton::clicked, this, [this] { choose(Skip); });
    connect(m_retryPushButton, &QPushButton::clicked, this, [this] { choose(Retry); });
    connect(m_stopPushButton, &QPushButton::clicked, this, [this] { choose(Stop); });
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SFailureDialog"); });
}

// Accepts for Stop too, so callers must read choice() and not the result of exec().
void SFailureDialog::choose(Choice choice)
{
    m_choice = choice;
    accept();
}
