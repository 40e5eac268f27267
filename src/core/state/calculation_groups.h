#pragma once

// What the calculation is told and what it leaves: its settings, the report and the fit slots.

#include "core/state/sizes_and_flags.h"

#include <array>
#include <string>
#include <vector>

namespace core::state {

// How the calculation runs.
// Owner: the calculation (core/engine). groupSwitch is the group selection window's choice
// (repaired once by the start-up, set by the batch tool from its options); the X/Y entry window
// also writes the sign flags. gridStepFraction keeps its start value. Read by the calculation;
// the group selection window and the start-up also read groupSwitch.
struct CalculationSettings
{
    std::array<Flag, kGroupSwitches> groupSwitch{};  // 1 = fit the equations of that group
    Flag xNegativeFlag = 0;         // 1 = an X value rules out the logarithmic forms of a fit
    Flag yNegativeFlag = 0;         // 1 = a Y value is negative
    float gridStepFraction = 0.0f;  // coarse grid step of the rational power search, per decade
    float plotXMargin = 0.0f;       // margin added to each end of the data's X extent
    float plotYMargin = 0.0f;       // margin added to each end of the data's Y extent
};

// The report as text lines, 1-based; blank lines are a single space.
// Owner: the calculation (core/engine), which writes the lines and their counts. The main
// window's commands, the results window, the printing window and the batch tool choose
// summaryOnly; the results window also keeps the view's line count and the chosen block; the
// main window's title box writes titleText. Read by the results and result save windows, the
// plot window (a fit's excerpt), printing and the batch tool.
struct ResultListing
{
    std::vector<std::string> reportLines{std::string()};  // element 0 unused
    int reportLineCount = 0;                      // lines written, or the line the view starts at
    int reportLineTotal = 0;                      // lines of the whole report, summary included
    int summaryStartLine = 0;                     // the summary's first line
    Flag summaryOnly = 0;                         // 1 = view, save and print the summary only
    Flag summaryViewShown = 0;                    // 1 = the results window shows the summary
    std::string separatorLine;                    // the dashed line between blocks
    std::string titleText;                        // the title typed in the main window
    std::vector<std::string> selectedBlockLines;  // the block of the chosen equation
    int selectedBlockLineCount = 0;               // its lines
};

// Why a fit procedure left an equation out: a reason code (core/engine/left_out.h) and, where a
// written test of the fit rejected the equation, that test.
struct LeftOutNote
{
    int equationNo = 0;
    int reason = 0;
    std::string test;
};

// One slot per fitted equation, index 1..fitCount, in calculation order.
// Owner: the calculation (core/engine), the only writer. Read by drawPlot, the plot window,
// printing and the batch tool.
struct FitResult
{
    int fitCount = 0;                                         // slots filled
    std::vector<int> fitEquationNo{0};                        // catalogue number of the equation
    std::vector<double> fitCoefA{0.0};                        // coefficients a..e of the equation
    std::vector<double> fitCoefB{0.0};                        // as fitCoefA
    std::vector<double> fitCoefC{0.0};                        // as fitCoefA
    std::vector<double> fitCoefD{0.0};                        // as fitCoefA
    std::vector<double> fitCoefE{0.0};                        // as fitCoefA
    std::vector<std::string> fitEquationText{std::string()};  // the equation as the report has it
    std::vector<double> fitDev2{0.0};                         // sum of squared deviations
    std::vector<double> fitMaxRelError{0.0};                  // largest relative error
    // By slot for X-Y data, by equation number for X-Y-Z data.
    std::vector<std::string> fitGradeText = std::vector<std::string>(kGradeSlots);
    std::vector<LeftOutNote> leftOutNotes;  // equations the calculation's fits left out
};

}  // namespace core::state
