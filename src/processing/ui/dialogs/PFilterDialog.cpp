#include "processing/ui/dialogs/PFilterDialog.h"

#include "processing/ui/dialogs/PFilterWidget.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QButtonGroup>

namespace {

constexpr int rowCount = 4;

} // namespace

PFilterDialog::PFilterDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();
    for (int index = 0; index < rowCount; ++index) {
        auto* row = new PFilterWidget(index, m_frame);
        (index < 2 ? m_topHorizontalLayout : m_bottomHorizontalLayout)->addWidget(row);
        m_filterWidgets.append(row);
    }
    auto* logic = new QButtonGroup(this);
    logic->addButton(m_andRadioButton);
    logic->addButton(m_orRadioButton);
    auto* action = new QButtonGroup(this);
    action->addButton(m_keepRadioButton);
    action->addButton(m_removeRadioButton);
    // The four buttons share one parent, so before the groups existed checking Keep unchecked AND.
    m_andRadioButton->setChecked(true);
    m_keepRadioButton->setChecked(true);

    setUpFixedDialog(this);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &PFilterDialog::accept);
}

void PFilterDialog::accept()
{
    m_filters.clear();
    bool invalid = false;
    for (const PFilterWidget* row : qAsConst(m_filterWidgets)) {
        if (!row->isChecked())
            continue;
        PFilter filter;
        if (row->readFilter(filter))
            m_filters.append(filter);
        else
            invalid = true;
    }
    if (invalid)
        showMessage(tr("Values are not valid"));
    else if (m_filters.isEmpty())
        showMessage(tr("Select at least one filter"));
    else
        QDialog::accept();
}
