/*
 * The first data that holds groups creates the rows; later data only sets their check boxes.
 * Clicks travel the other way: a row's signal gets the group's key added and leaves as a signal of
 * the view. Since setActive() emits nothing, incoming data cannot start a new round of signals.
 */
#include "processing/ui/views/PGroupsViewWidget.h"

#include "processing/ui/views/PGroupWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

PGroupsViewWidget::PGroupsViewWidget(QWidget* parent)
    : PViewWidget(parent)
{
    setupUi(this);
    setUpScrollArea(m_scrollArea, false);
    connect(m_allPushButton, &QPushButton::clicked, this, &PGroupsViewWidget::activateAll);
    connectHelp(m_helpToolButton, this);
}

void PGroupsViewWidget::setData(PData data)
{
    const PData::Groups& groups = data.gxGroupsNamesActives();
    // Taken before the loop, because addRow() fills the map: tested inside, it would be false
    // after the first row and the other groups would get none.
    const bool first = m_gxGroupWidgets.isEmpty();
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        auto row = m_gxGroupWidgets.constFind(group.key());
        if (row != m_gxGroupWidgets.constEnd())
            (*row)->setActive(group->second);
        else if (first)
            addRow(group.key(), group->first, group->second);
        // A group that appears later has no row: the groups of an open project do not change.
    }
}

void PGroupsViewWidget::addRow(quint8 gx, const QString& name, bool active)
{
    auto* row = new PGroupWidget(gx, name, m_scrollAreaWidgetContents);
    row->setActive(active);
    m_gxGroupWidgets.insert(gx, row);
    m_verticalLayout->addWidget(row);
    // One key is wrapped in a set, because the same signal also carries the many groups of
    // activateAll().
    connect(row, &PGroupWidget::s_active, this, [this, gx](bool on) { emit s_active({gx}, on); });
    connect(row, &PGroupWidget::s_solo, this, [this, gx] { emit s_solo(gx); });
    connect(row, &PGroupWidget::s_info, this, [this, gx] { emit s_info(gx); });
}

void PGroupsViewWidget::activateAll()
{
    // Only groups that are off are named: with group 1 on and groups 2 and 3 off, the signal
    // carries {2, 3}. With every group on, none is sent.
    QSet<quint8> inactive;
    for (const PGroupWidget* row : qAsConst(m_gxGroupWidgets)) {
        if (!row->isActive())
            inactive.insert(row->gx());
    }
    if (!inactive.isEmpty())
        emit s_active(inactive, true);
}
