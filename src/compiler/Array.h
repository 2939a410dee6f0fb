#pragma once

#include <QCoreApplication>
#include <QStringList>

/// The electrode arrays of an ERI survey: their names and the captions that show their electrode order.
class Array
{
    Q_DECLARE_TR_FUNCTIONS(Array)

public:
    /// Template files store these codes as plain numbers, so the functions below take any int.
    enum Type : int {
        Schlumberger,
        DipoleDipole,
        ForwardPoleDipole,
        ReversePoleDipole,
        PolePole,
        WennerAlpha,
        WennerBeta,
        WennerGamma,
    };
    static constexpr int typeCount = WennerGamma + 1;

    Array() = delete;

    static QString name(int arrayType);

    /// The index of a name is its type.
    static const QStringList& names();

    static bool usesRemoteElectrodes(int arrayType);

    /// For example "[A] <-- Level --> [M] <-- Spacing --> [N] <-- Level --> [B]". A reciprocal array has its
    /// current and potential electrodes exchanged.
    static QString scheme(int arrayType, bool reciprocal);
};
