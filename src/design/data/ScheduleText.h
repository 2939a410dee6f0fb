#pragma once

#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"

#include <QList>

class QTextStream;

/// Writes the ERI schedule of a template: the model name, "#XYZ", the two remote electrodes 999999 m before
/// and after the line, every electrode of the line at its position, an empty line, and each unit's
/// quadripoles followed by an empty line. Line feeds only; labels carry the hub when the line reaches
/// beyond the first hub. The base must be sound (DTemplateBase::isSound).
void writeScheduleText(QTextStream& stream, const DTemplateBase& base, const QList<DTemplateUnit>& units,
                       bool xabymn);

/// Whether the electrode labels of the base's schedule carry the hub.
bool scheduleWithHub(const DTemplateBase& base);
