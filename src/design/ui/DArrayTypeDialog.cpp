/*
 * Lets the user pick an array type and the reciprocal option, and keeps the two compatible
 * whenever the type changes.
 */
#include "design/ui/DArrayTypeDialog.h"

#include "compiler/Array.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

DArrayTypeDialog::DArrayTypeDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    // arrayType() returns the row number, so the names must stand in the order of Array::Type.
    m_arrayTypeComboBox->addItems(Array::names());
    setUpFixedDialog(this);
    connect(m_arrayTypeComboBox, &QComboBox::currentTextChanged, this, &DArrayTypeDialog::onArrayTypeChanged);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}

void DArrayTypeDialog::onArrayTypeChanged()
{
    // A pole-dipole array measured reciprocally would put a remote electrode among the potential ones.
    const int type = arrayType();
    const bool poleDipole = type == Array::ForwardPoleDipole || type == Array::ReversePoleDipole;
    // Disabling alone would not do: reciprocal() reads the check mark even when the box is
    // disabled.
    if (poleDipole)
        m_reciprocalCheckBox->setChecked(false);
    m_reciprocalCheckBox->setEnabled(!poleDipole);
}
