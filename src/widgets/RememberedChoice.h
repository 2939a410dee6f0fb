#pragma once

class QComboBox;
class QSettings;

// A screen remembers a choice list by its index, under the list's object name.

/// Selects the stored index, or `defaultIndex`, brought into the range of the list.
void restoreChoice(const QSettings& store, QComboBox* comboBox, int defaultIndex = 0);

void storeChoice(QSettings& store, const QComboBox* comboBox);
