/*
 * Offers the two ways of sharing a pair of remote electrodes between B and N as two radio buttons
 * captioned with the electrode numbers. OK accepts the dialog, and the caller then reads the
 * choice through xabymn().
 */
#include "design/ui/DRemoteElectrodesDialog.h"

#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

namespace {

// Electrodes 9 and 10 give " 9: A and B, 10: M and N" in English.
QString caption(quint8 currentElectrode, quint8 potentialElectrode)
{
    // The numbers are padded to two places, so that both captions line up.
    return QStringLiteral("%1: A %2 B, %3: M %2 N")
        .arg(currentElectrode, 2, 10, QLatin1Char(' '))
        .arg(DRemoteElectrodesDialog::tr("and"))
        .arg(potentialElectrode, 2, 10, QLatin1Char(' '));
}

} // namespace

DRemoteElectrodesDialog::DRemoteElectrodesDialog(quint8 remoteElectrode1, quint8 remoteElectrode2,
                                                 QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    m_xabymnRadioButton->setText(caption(remoteElectrode1, remoteElectrode2));
    m_yabxmnRadioButton->setText(caption(remoteElectrode2, remoteElectrode1));
    // Preselected, so that pressing OK straight away makes xabymn() true.
    m_xabymnRadioButton->setChecked(true);
    setUpFixedDialog(this);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &QDialog::accept);
}
