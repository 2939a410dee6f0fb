/*
 * Proposes a file name from the path that storeFileName() last kept under the same key, or from
 * the clock when there is no number to count on.
 */
#include "core/FileNamePrediction.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"

#include <QDateTime>
#include <QFileInfo>

QString predictFileName(const QString& key)
{
    if (Settings::instance()->fileNamePrediction()) {
        const QString path = SettingsStore("FileNamePrediction").value(key).toString();
        const QString last = QFileInfo(path).completeBaseName();
        int prefixLength = last.size();
        while (prefixLength > 0 && last[prefixLength - 1].isDigit())
            --prefixLength;
        const QString digits = last.mid(prefixLength);
        if (!digits.isEmpty()) {
            // Leading zeros survive through the padding: "09" gives "10" and "007" gives "008",
            // while "99" grows to "100". The sum is 64 bits wide, so the largest int can still be
            // counted on.
            const qint64 next = qint64(digits.toInt()) + 1;
            return last.left(prefixLength) + QString::number(next).rightJustified(digits.size(), '0');
        }
    }
    return QDateTime::currentDateTime().toString(dateTimeFormat(false));
}

void storeFileName(const QString& key, const QString& fileName)
{
    SettingsStore("FileNamePrediction").setValue(key, fileName);
}
