#pragma once

// The verbs of the scenario language: actions that do what a user does, and expectations that
// look at what the windows, the state, the files and the clipboard show. Each takes the words
// after the verb and reports a problem, or nothing when it went as written.

#include "problem.h"
#include "script_text.h"

#include <QHash>

namespace scenario {

class Program;

using Arguments = QList<Token>;
using StepFunction = Outcome (*)(Program &, const Arguments &);

struct Step
{
    StepFunction run = nullptr;
    QString usage;  // the line's form, shown when its words do not fit
    int fewestWords = 0;
    int mostWords = 0;
    bool beforeStart = false;  // prepares files or the clipboard before the program starts
};

const QHash<QString, Step> &actionSteps();
const QHash<QString, Step> &expectationSteps();

// A problem about the form of a line: "usage: click W.C".
Problem usageProblem(const QString &verb, const Step &step, const QString &found);

}  // namespace scenario
