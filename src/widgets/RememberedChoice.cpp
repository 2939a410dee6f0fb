#include "widgets/RememberedChoice.h"

#include <QComboBox>
#include <QSettings>

void restoreChoice(const QSettings& store, QComboBox* comboBox, int defaultIndex)
{
    const int stored = store.value(comboBox->objectName(), defaultIndex).toInt();
    comboBox->setCurrentIndex(qMin(qMax(stored, 0), comboBox->count() - 1));
}

void storeChoice(QSettings& store, const QComboBox* comboBox)
{
    store.setValue(comboBox->objectName(), comboBox->currentIndex());
}
