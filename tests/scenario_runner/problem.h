#pragma once

// What a failed line tells the reader: which scenario and line, about what (a window, a
// control and its property, a file, a field), what was expected and what was found.

#include <QString>

#include <optional>

namespace scenario {

struct Problem
{
    QString subject;  // "Form1.Text3 text", "file ZALEN.DAT", "line"
    QString expected;
    QString found;
};

using Outcome = std::optional<Problem>;

struct Failure
{
    QString file;
    int line = 0;
    QString source;  // the line as written
    Problem problem;

    // "FILE:LINE: SUBJECT: expected EXPECTED, found FOUND" and the line itself beneath.
    QString format() const;
};

inline QString Failure::format() const
{
    return QStringLiteral("%1:%2: %3: expected %4, found %5\n    %2 | %6")
        .arg(file)
        .arg(line)
        .arg(problem.subject, problem.expected, problem.found, source.trimmed());
}

}  // namespace scenario
