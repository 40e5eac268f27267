#pragma once

// The graph: what the user chose to draw, its texts, the graph as last drawn, and the plot
// window's own frame. Ranges, steps and scales are single precision, as the axis labels depend
// on it.

#include "core/state/sizes_and_flags.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace core::state {

// Indexes of axisFlags and axisModeChoice; element 0 is unused.
inline constexpr std::size_t kAxisClosedFrame = 1;
inline constexpr std::size_t kAxisGrid = 2;
inline constexpr std::size_t kAxisLogY = 3;
inline constexpr std::size_t kAxisLogX = 4;

// The values of plotStyle: what is drawn over the axes.
inline constexpr Flag kPlotPointsAndCurve = 0;
inline constexpr Flag kPlotCurve = 1;
inline constexpr Flag kPlotPoints = 2;
inline constexpr Flag kPlotNothing = 3;

// What to draw and over which X range: the equation, the style, the log axes chosen, the Y range
// typed, and the X range as the standard range plus extensions in steps of extensionUnit (on a
// log axis a step is a twentieth of a decade).
// Owner: the plot window and its value entry window (gui/plot). The results window chooses the
// equation and sets the standard range when it opens the plot; the main window's commands, the
// calculation commands and the printing window clear the equation; the batch tool sets all it
// draws. drawPlot fills the standard range and extensionUnit at the first drawing and clears
// yAxisFromObserved when at most one row lies in the X range. Read by drawPlot and drawAxes, and
// by printing (the chosen equation's block).
struct PlotChoice
{
    int selectedEquationNo = 0;            // catalogue number to draw, 0 = none
    Flag plotStyle = kPlotPointsAndCurve;  // kPlotPointsAndCurve, kPlotCurve, ...
    std::array<Flag, 5> axisModeChoice{};  // by the kAxis indexes: the user's choice
    Flag yAxisFromObserved = 0;            // 1 = Y axis spans the observed points only
    Flag userYRangeSet = 0;                // 1 = Y range typed in the value entry window
    float userYMin = 0.0f;                 // the Y range typed
    float userYMax = 0.0f;                 // as userYMin
    float baseXMin = 0.0f;                 // the standard X range: the data's X extent
    float baseXMax = 0.0f;                 // as baseXMin
    float lowerExtension = 0.0f;           // steps added below baseXMin (negative widens)
    float upperExtension = 0.0f;           // steps added above baseXMax
    float extensionUnit = 0.0f;            // a step on a linear axis; set once per run
    // 1 after an extension was typed into its box: the next button press of that end takes the
    // typed value as it stands instead of stepping it.
    Flag lowerExtensionTyped = 0;
    Flag upperExtensionTyped = 0;  // as lowerExtensionTyped
    // 1 = the 95 % confidence band of the mean drawn as two dashed lines around the curve.
    Flag showConfidenceBand = 0;
    int xEntryTarget = 0;  // value entry window: 1 = X minimum, 2 = X maximum
    int yEntryTarget = 0;  // value entry window: 1 = Y minimum, 2 = Y maximum
};

// The texts written on the graph.
// Owner: the title window (gui/plot). The main window's title box writes the title and the
// batch tool all three. Read by drawAxes, and by the batch tool for its files' titles.
struct GraphTexts
{
    std::array<std::string, 3> graphTexts{};  // title, X caption, Y caption
    Flag showFormula = 0;                     // 1 = formula line above the graph
    float titleLeftMargin = 0.0f;             // plot units from the Y axis
};

// The graph as last drawn. A point (X, Y) is drawn at (p, -q) with
// p = (X - axisXMin) * axisXScale or axisXLogScale * ln(X / axisXMin), q likewise.
// Owner: drawPlot and drawAxes (core/plot). The calculation, the results window's "グラフ描画" and
// the batch tool leave the data's extent in plotXMin..plotYMax for the first drawing; the plot
// window puts the X range back to the standard range and sets the log flags with the user's
// choice; the X/Y entry window's "全ﾃﾞｰﾀ消去" resets the X range and ends. Read by the plot
// window's rules and mouse read-out (axis ends, scales, flags) and the value entry window
// (the ranges).
struct DrawnGraph
{
    float plotXMin = 0.0f;            // the X range drawn over
    float plotXMax = 0.0f;            // as plotXMin
    float plotYMin = 0.0f;            // the Y range drawn over
    float plotYMax = 0.0f;            // as plotYMin
    std::string plotEquationText;     // fitEquationText of the slot drawn
    std::vector<float> curveX{0.0f};  // curve points, 1-based
    std::vector<float> curveY{0.0f};  // as curveX
    int curveIntervals = 0;           // 299 or 99 sampling intervals
    float calcYMin = 0.0f;            // Y range of observed and curve points in the X range
    float calcYMax = 0.0f;            // as calcYMin
    float observedYMin = 0.0f;        // Y range of the observed points in the X range
    float observedYMax = 0.0f;        // as observedYMin
    float axisXMin = 0.0f;            // X axis ends, rounded outward to the ticks
    float axisXMax = 0.0f;            // as axisXMin
    float axisYMin = 0.0f;            // Y axis ends, rounded outward to the ticks
    float axisYMax = 0.0f;            // as axisYMin
    float axisXScale = 0.0f;          // plot units per X unit on a linear axis
    float axisYScale = 0.0f;          // plot units per Y unit on a linear axis
    float axisXLogScale = 0.0f;       // plot units per unit of ln X on a log axis
    float axisYLogScale = 0.0f;       // plot units per unit of ln Y on a log axis
    std::array<Flag, 5> axisFlags{};  // by the kAxis indexes: as drawn
    Flag axisBusy = 0;                // 1 while the Y range is being chosen
};

// The plot window's own frame: opening and leaving, its stored size.
// Owner: the plot window (gui/plot). The results window, the printing window and the batch tool
// raise plotOpening before a drawing, and drawAxes clears it. Read only by the plot window.
struct PlotWindowFrame
{
    Flag plotOpening = 0;               // 1 while the plot opens: its window's load does not draw
    Flag plotLeaving = 0;               // 1 while the plot window is left by one of its commands
    Flag restorePlotSize = 0;           // 1 = the plot window gets its stored size when shown again
    int plotWindowHeight = 0;           // the plot window's stored size, twips
    int plotWindowWidth = 0;            // as plotWindowHeight
    float plotWindowScaleWidth = 0.0f;  // inner size as the window opened printing, twips
    float plotWindowScaleHeight = 0.0f;  // as plotWindowScaleWidth
};

}  // namespace core::state
