/*
 * Saves and loads a whole template through the shared binary file helpers, which receive the same
 * magic both ways. The reading order must mirror the writing order.
 */
#include "design/data/TemplateFile.h"

#include "core/Constants.h"

FileResult writeTemplateFile(const QString& path, const DTemplate& eriTemplate)
{
    return writeBinaryFile(path, eriTemplateMagic, [&](QDataStream& stream) {
        stream << eriTemplate.base;
        writeValue(stream, eriTemplate.units);
    });
}

FileResult readTemplateFile(const QString& path, DTemplate& eriTemplate)
{
    DTemplate loaded;
    const FileResult result = readBinaryFile(path, eriTemplateMagic, [&](QDataStream& stream) {
        stream >> loaded.base;
        // The units are read only once the base has proved sound.
        if (!loaded.base.isSound())
            return markCorrupt(stream);
        readValue(stream, loaded.units);
        // Bytes left over count as corruption too.
        if (!stream.atEnd())
            markCorrupt(stream);
    });
    if (result)
        eriTemplate = std::move(loaded);
    return result;
}
