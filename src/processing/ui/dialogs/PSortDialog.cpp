/*
 * Fills the list from the sortable ids in PHeaders, restores the stored choice and stores it again
 * in accept(). After exec() the caller reads header() and sortOrder(), which take their answers
 * straight from the widgets.
 */
#include "processing/ui/dialogs/PSortDialog.h"

#include "core/SettingsStore.h"
#include "processing/data/PHeaders.h"
#include "widgets/Style.h"
#include "widgets/dialogs/HelpDialog.h"

PSortDialog::PSortDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    setFramed(m_frame, false);
    m_windowTitleLabel->hide();

    QList<int> ids = PHeaders::sortIds().values();
    // The stored "header" is a position in this list, so the order has to be the same each time
    // the dialog opens.
    std::sort(ids.begin(), ids.end());
    for (int id : qAsConst(ids))
        m_headersComboBox->addItem(
            QString("%1 (%2)").arg(PHeaders::names().value(id), PHeaders::captions().value(id)), id);

    const SettingsStore store("PSortDialog");
    // An index beyond the end of the list leaves the combo box without a selection, and header()
    // then returns 0.
    m_headersComboBox->setCurrentIndex(store.value("header", 0).toInt());
    if (store.value("sortOrder", 0).toInt() != 0)
        m_descendingRadioButton->setChecked(true);
    else
        m_ascendingRadioButton->setChecked(true);

    setUpFixedDialog(this);
    connectHelp(m_helpToolButton, this);
    connect(m_okPushButton, &QPushButton::clicked, this, &PSortDialog::accept);
}

int PSortDialog::header() const
{
    return m_headersComboBox->currentIndex() < 0 ? 0 : m_headersComboBox->currentData().toInt();
}

Qt::SortOrder PSortDialog::sortOrder() const
{
    return m_ascendingRadioButton->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder;
}

// Runs on OK only, so a cancelled dialog leaves the stored choice as it was.
void PSortDialog::accept()
{
    SettingsStore store("PSortDialog");
    store.setValue("header", m_headersComboBox->currentIndex());
    store.setValue("sortOrder", m_ascendingRadioButton->isChecked() ? 0 : 1);
    QDialog::accept();
}
