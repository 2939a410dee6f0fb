/*
 * Puts test schedules on disk under one fixed name, so a second write with the same extension
 * replaces the first.
 */
#include "ScheduleFiles.h"

#include "core/Constants.h"
#include "core/Paths.h"

#include <QFile>

#include <gtest/gtest.h>

QString writeSchedule(const QByteArray& text, const QString& extension)
{
    const QString path = filePath(dataRootDirectory, schedulesDirectory, "Test", extension);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(text), text.size());
    return path;
}

QByteArray anvikArrangement()
{
    QByteArray text = "Anvik\n#XYZ\n";
    // Positions lag the electrode numbers by one: electrode 8 stands at x = 7.
    for (int electrode = 1; electrode <= 8; ++electrode)
        text += QByteArray::number(electrode) + " " + QByteArray::number(electrode - 1) + " 0 0\n";
    return text + "\n";
}
