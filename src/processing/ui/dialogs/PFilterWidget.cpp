#include "processing/ui/dialogs/PFilterWidget.h"

#include "processing/data/PFilter.h"
#include "processing/data/PHeaders.h"
#include "widgets/Style.h"

#include <cmath>

namespace {

/// The filterable ids in ascending order: a combo index is a position in this list.
const QVector<int>& filterIds()
{
    static const QVector<int> ids = [] {
        QVector<int> sorted(PHeaders::filterIds().begin(), PHeaders::filterIds().end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return ids;
}

bool readBound(QLineEdit* edit, float& value)
{
    bool ok = false;
    value = edit->text().toFloat(&ok);
    ok = ok && !std::isnan(value);
    styleLineEdit(edit, !ok, 0);
    return ok;
}

} // namespace

PFilterWidget::PFilterWidget(int index, QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    m_filterCheckBox->setText(QString("%1 %2").arg(m_filterCheckBox->text()).arg(index + 1));
    m_filterCheckBox->setChecked(index == 0);
    for (int id : filterIds())
        m_headersComboBox->addItem(
            QString("%1 (%2)").arg(PHeaders::names().value(id), PHeaders::captions().value(id)));
    connect(m_filterCheckBox, &QCheckBox::clicked, this, &PFilterWidget::applyCheckState);
    applyCheckState();
}

bool PFilterWidget::readFilter(PFilter& filter) const
{
    float minimum = 0;
    float maximum = 0;
    const bool minimumRead = readBound(m_minimumLineEdit, minimum);
    const bool maximumRead = readBound(m_maximumLineEdit, maximum);
    if (!minimumRead || !maximumRead)
        return false;
    filter.setHeader(filterIds().value(m_headersComboBox->currentIndex(), 0));
    filter.setMinimum(std::min(minimum, maximum));
    filter.setMaximum(std::max(minimum, maximum));
    return true;
}

void PFilterWidget::applyCheckState()
{
    const bool checked = m_filterCheckBox->isChecked();
    m_headersComboBox->setEnabled(checked);
    m_minimumLineEdit->setEnabled(checked);
    m_maximumLineEdit->setEnabled(checked);
}
