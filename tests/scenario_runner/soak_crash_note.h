#pragma once

// Tells, when the process dies in an action, which action it was (the seed, the action's number
// and its first line) and which windows the run had reached by then. Under the sanitizers the
// note follows the sanitizer's report; in a build without them it is written when a fatal signal
// arrives; the watchdog writes it when an action hangs.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace soak {

// Makes the note be written at death; once, before the first action.
void installCrashNote();

// The action about to run.
void noteAction(std::uint64_t seed, int number, const QString &text);

// The windows reached so far, of `total`.
void noteReached(const QStringList &forms, qsizetype total);

// Writes the windows reached to the standard error now, with a plain system call (safe while
// dying, and from another thread).
void writeReachedNote();

}  // namespace soak
