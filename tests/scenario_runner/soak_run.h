#pragma once

// A soak: many random actions of a user on whichever of the program's windows are shown, with
// checks after each. A crash or a sanitizer's report ends the process (the sanitizer prints the
// action that ran); an action that does not return within the watchdog's limit ends it too; the
// run stops at the first action after which the data table holds a row nobody entered, or no
// window is left to act on. The same seed plays the same run again.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace soak {

struct SoakOptions
{
    std::uint64_t seed = 1;
    int actions = 1000;
    int watchdogSeconds = 10;
    QStringList fixtureFolders;  // searched for pictures to place in the home folder
    QString logPath;             // when set, every action as run is written there at once
};

struct SlowAction
{
    int number = 0;
    qint64 milliseconds = 0;
    QString text;
};

struct SoakReport
{
    int actionsRun = 0;
    std::optional<QString> failure;  // the first failure, with the seed, number and action
    QStringList formsReached;        // in the order of the table of forms
    QStringList formsNotReached;
    int programRuns = 0;     // the program is started again after it ends
    int refusedLines = 0;    // lines the runner refused (a control that went away)
    int picturesChosen = 0;  // files chosen in the picture window's file list
    SlowAction slowest;
    QList<SlowAction> overOneSecond;
    qint64 totalMilliseconds = 0;
};

SoakReport runSoak(const SoakOptions &options);

// The report as the soak prints it.
QString formatReport(const SoakOptions &options, const SoakReport &report);

}  // namespace soak
