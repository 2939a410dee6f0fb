/*
 * Collects three numbers and turns them into grid cells on request. The cells are computed from
 * the spin boxes at each call, so the caller can ask after the dialog has been accepted.
 */
#include "design/ui/DConfigureDialog.h"

#include "design/data/Generation.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

DConfigureDialog::DConfigureDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    setUpFixedDialog(this);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}

QList<SpacingLevel> DConfigureDialog::spacingsLevels() const
{
    return configuredSpacingsLevels(m_spacingStepSpinBox->value(), m_levelsSpinBox->value(),
                                    m_overlapSpinBox->value());
}
