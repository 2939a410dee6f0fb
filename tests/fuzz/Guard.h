#pragma once

#include <QString>

// What keeps one bad input from passing unnoticed: a hang ends the process with the input's name, and an
// allocation out of all proportion to the few kilobytes of an input ends it too (see Guard.cpp).

/// Names the input that the reader is working on from now on, and restarts the hang clock.
void guardInput(const QString& label);

/// The reader has returned: no input is being worked on.
void releaseInput();

/// Runs `work` on the input named `label` under the guard.
template <class Work>
void guarded(const QString& label, Work&& work)
{
    guardInput(label);
    work();
    releaseInput();
}
