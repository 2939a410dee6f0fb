#pragma once

#include "core/storage/Files.h"
#include "design/data/DTemplateBase.h"
#include "design/data/DTemplateUnit.h"

#include <QList>

/// A whole ERI template, as its file holds it.
struct DTemplate
{
    DTemplateBase base;
    QList<DTemplateUnit> units; ///< In the order of the template screen's tabs.
};

// The template file: the magic, the base, the unit count as 32 bits, the units; nothing after them.

FileResult writeTemplateFile(const QString& path, const DTemplate& eriTemplate);

/// Changes `eriTemplate` only when the file is whole and its line can be walked; otherwise the file is
/// reported corrupted. Units of an unknown array type and cells that do not fit are kept: they generate
/// nothing.
FileResult readTemplateFile(const QString& path, DTemplate& eriTemplate);
