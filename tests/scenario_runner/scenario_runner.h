#pragma once

// Runs scenarios: each from a fresh program, line by line, stopping at the first line that did
// not go as written.

#include "problem.h"

#include <QString>

namespace scenario {

class Program;

struct RunOptions
{
    int pauseMilliseconds = 0;  // between lines, so that a person can follow on the display
};

// Runs one line of the scenario language against a running program; the problem, or nothing
// when the line went as written. An action line starts the program first.
Outcome runLine(Program &program, const QString &line);

// Runs the scenario `text` read from `fileName`; the first failure, or nothing when all passed.
std::optional<Failure> runScenario(const QString &fileName, const QString &text,
                                   const RunOptions &options = {});

// Reads and runs the scenario file at `path`.
std::optional<Failure> runScenarioFile(const QString &path, const RunOptions &options = {});

}  // namespace scenario
