#pragma once

#include <QByteArray>
#include <QString>

class SEriData;

/// Turns a QRX field-data file into an ERI session whose quadripoles all count as measured. False, with
/// `eriData` unchanged, when the bytes are not a sound QRX file.
bool readQrx(const QByteArray& bytes, const QString& fileName, SEriData* eriData);
