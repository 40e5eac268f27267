#pragma once

// Tells, when the process dies in an action, which action it was: the seed, the action's number
// and its first line. Under the sanitizers the note follows the sanitizer's report; in a build
// without them it is written when a fatal signal arrives.

#include <QString>

#include <cstdint>

namespace soak {

// Makes the note be written at death; once, before the first action.
void installCrashNote();
// The action about to run.
void noteAction(std::uint64_t seed, int number, const QString &text);

}  // namespace soak
