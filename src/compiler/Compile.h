#pragma once

#include <QCoreApplication>

/// How a compilation ended. The numbers are those that callers have always tested.
enum class CompileResult : int {
    Success = 0,
    Failure = 1,   ///< The error text says why.
    Cancelled = 2, ///< The operator cancelled the question about enabled electrodes; nothing to say.
};

/// Turns schedule texts, and the well-logging configuration, into the pending measurements of a session for
/// one instrument model. Every error names the line that caused it; the first one ends the reading, and the
/// output is then to be discarded.
class Compile
{
    Q_DECLARE_TR_FUNCTIONS(Compile)

public:
    Compile() = delete;
};
