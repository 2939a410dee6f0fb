#pragma once

#include <QString>

/// The bare name to propose for the next file of the kind `key`: the last one's name counted on (Line09 gives
/// Line10) when the prediction setting is on and that name ends in a digit, otherwise the date and time.
QString predictFileName(const QString& key);

/// Records the file just written. `fileName` is its path, with the extension.
void storeFileName(const QString& key, const QString& fileName);
