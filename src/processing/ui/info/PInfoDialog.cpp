/*
 * Hands the parts of one arrangement to three widgets, one per tab, while it is being constructed;
 * the dialog itself keeps no reference to the arrangement.
 */
#include "processing/ui/info/PInfoDialog.h"

#include "processing/data/PArrangement.h"
#include "processing/ui/info/PSettingsWidget.h"
#include "session/common/electrodes/SElectrodesWidget.h"
#include "session/common/status/SMiscWidget.h"
#include "widgets/Style.h"

PInfoDialog::PInfoDialog(const PArrangement& arrangement, QWidget* parent)
    : QDialog(parent)
{
    setUpLargeDialog(this);
    setupUi(this);
    m_windowTitleLabel->hide();

    auto* misc = new SMiscWidget(this);
    misc->setDescription(arrangement);

    // These layouts exist only after setupUi, so the widgets cannot be added any earlier.
    m_electrodesTabLayout->addWidget(new SElectrodesWidget(arrangement.hubsElectrodesPositions(),
                                                           arrangement.hubsElectrodesResistances(), this));
    m_settingsTabLayout->addWidget(new PSettingsWidget(arrangement.eriSettings(), this));
    m_miscTabLayout->addWidget(misc);
}
