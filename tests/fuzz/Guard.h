#pragma once

#include <QString>

#include <cstdio>
#include <exception>

// What keeps one bad input from passing unnoticed: a hang ends the process with the input's name, and an
// allocation out of all proportion to the few kilobytes of an input ends it too (see Guard.cpp).

/// Names the input that the reader is working on from now on, and restarts the hang clock.
void guardInput(const QString& label);

/// The reader has returned: no input is being worked on.
void releaseInput();

/// Runs `work` on the input named `label` under the guard; an exception ends the guard too.
template <class Work>
void guarded(const QString& label, Work&& work)
{
    struct Release
    {
        const QString& label;
        ~Release()
        {
            if (std::uncaught_exceptions() > 0)
                std::fprintf(stderr, "Threw on %s\n", qPrintable(label));
            releaseInput();
        }
    };
    guardInput(label);
    const Release release{label};
    work();
}
