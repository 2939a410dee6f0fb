/*
 * Answers from files in the working directory, each looked up on the first call and remembered in
 * a function-local static, so adding or deleting one later changes nothing in this run. The
 * garland getters give 1 until loadGarland() has been called.
 */
#include "core/MarkerFiles.h"

#include "core/Paths.h"

#include <QFile>
#include <QTextStream>

namespace {

int cellCount = 1;
int cellWidth = 1;
int cellLength = 1;

bool readGarland()
{
    QFile file("./garland.txt");
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream stream(&file);
    // A missing or malformed number reads as 0 and is raised to 1: a file holding "5 0" gives 5, 1
    // and 1.
    for (int* value : {&cellCount, &cellWidth, &cellLength}) {
        stream >> *value;
        *value = qMax(*value, 1);
    }
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool isHiddenMode()
{
    static const bool exists = fileExists("hidden");
    return exists;
}

bool isToolBoardMode()
{
    static const bool exists = fileExists("toolboard");
    return exists;
}

bool loadGarland()
{
    static const bool loaded = readGarland();
    return loaded;
}

int garlandCellCount()
{
    return cellCount;
}

int garlandCellWidth()
{
    return cellWidth;
}

int garlandCellLength()
{
    return cellLength;
}
