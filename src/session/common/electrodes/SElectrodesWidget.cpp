/*
 * Fills one tab with the electrode positions and the other with the test resistances, both handed
 * over at construction, and links the help button to its topic.
 */
#include "session/common/electrodes/SElectrodesWidget.h"

#include "session/common/electrodes/SElectrodesPositionsWidget.h"
#include "session/common/electrodes/SElectrodesTestInfoWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

SElectrodesWidget::SElectrodesWidget(const HubsElectrodes<QVector3D>& hubsElectrodesPositions,
                                     const HubsElectrodesResistances& hubsElectrodesResistances,
                                     QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setTabsAtBottom(m_tabWidget, true);
    // Adding a widget to a tab's layout makes the tab its parent, so Qt deletes it with the page.
    m_positionsTab->layout()->addWidget(new SElectrodesPositionsWidget(hubsElectrodesPositions));
    m_testInfoTab->layout()->addWidget(new SElectrodesTestInfoWidget(hubsElectrodesResistances));
    connect(m_helpToolButton, &QToolButton::clicked, this, [] { showHelp("SElectrodesWidget"); });
}
