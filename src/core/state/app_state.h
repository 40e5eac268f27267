#pragma once

// The one record that every window and procedure of the program shares. There is exactly one
// instance, owned by the application (or by the batch tool, or by a test) and handed on by
// reference. Field names are the program's own vocabulary; the windows and the engine use them
// as they stand.
//
// Conventions: flags and switches are 16-bit integers holding 1 or 0, and a switch is on only
// when it holds exactly 1. Counts of rows and report lines are plain ints, so that the batch tool
// is not held to the 100-row table of the entry windows. Arrays whose numbering starts at 1
// (work arrays, report lines, fit slots) keep an unused element 0, so indexes read as written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core::state {

using Flag = std::int16_t;

inline constexpr int kEntryRows = 100;    // rows of the X/Y entry grid
inline constexpr int kXyzEntryRows = 30;  // rows of the X/Y/Z entry grid
inline constexpr int kWindowSlots = 32;   // window position slots (1..)
inline constexpr int kGradeSlots = 51;    // grade texts by slot or by equation number (..50)
inline constexpr int kGroupSwitches = 6;  // groupSwitch(0..5)
inline constexpr const char *kTempFileName = "TEMP01.TXT";

// The points that a calculation fits.
struct DataTable
{
    int dataCount = 0;
    // Texts as typed, pasted or loaded, index 0..dataCount-1 (at least kEntryRows long).
    std::vector<std::string> xText = std::vector<std::string>(kEntryRows);
    std::vector<std::string> yText = std::vector<std::string>(kEntryRows);
    std::vector<std::string> zText = std::vector<std::string>(kEntryRows);
    // Work arrays of the fits and the plot, index 1..dataCount.
    std::vector<double> xValue;
    std::vector<double> yValue;
    std::vector<double> zValue;
    Flag xyzMode = 0;
    int currentRow = 0;
    int entryPage = 0;
    int wideEntryLayout = 0;  // 1 = layout for up to 20 rows, -1 = wide layout
    std::vector<Flag> xCellInvalid = std::vector<Flag>(kEntryRows);
    std::vector<Flag> yCellInvalid = std::vector<Flag>(kEntryRows);
};

// The report as text lines, 1-based; blank lines are a single space.
struct ResultListing
{
    std::vector<std::string> reportLines{std::string()};  // element 0 unused
    int reportLineCount = 0;
    int reportLineTotal = 0;
    int summaryStartLine = 0;
    Flag summaryOnly = 0;
    Flag summaryViewShown = 0;
    std::string separatorLine;
    std::string titleText;
    std::vector<std::string> selectedBlockLines;
    int selectedBlockLineCount = 0;
};

// One slot per fitted equation, index 1..fitCount, in calculation order.
struct FitResult
{
    int fitCount = 0;
    std::vector<int> fitEquationNo{0};
    std::vector<double> fitCoefA{0.0};
    std::vector<double> fitCoefB{0.0};
    std::vector<double> fitCoefC{0.0};
    std::vector<double> fitCoefD{0.0};
    std::vector<double> fitCoefE{0.0};
    std::vector<std::string> fitEquationText{std::string()};
    std::vector<double> fitDev2{0.0};
    std::vector<double> fitMaxRelError{0.0};
    // By slot for X-Y data, by equation number for X-Y-Z data.
    std::vector<std::string> fitGradeText = std::vector<std::string>(kGradeSlots);
};

// The graph digitiser: its picture file, the reference points that calibrate the picture's
// axes, and the capture of points. Picture coordinates are twips from the picture's top left
// corner, y growing downward; a screen field of 0 means "not placed".
struct DigitiserState
{
    Flag digitiserLoaded = 0;        // the control window has been loaded in this run
    Flag openedFromEntryWindow = 0;  // opened from the X/Y entry window (else the main window)
    Flag imageLoaded = 0;            // a picture file was loaded successfully
    Flag shownOnce = 0;              // the control window was active since the last hand-over
    std::string imageFileName;       // name of the picture file shown, empty after a paste
    std::string digitiserPath;       // path, folder and name in the image-open window
    std::string digitiserFolder;
    std::string digitiserFileName;
    // Positions in twips are 32-bit: a picture wider than 2184 pixels, or a frame standing on a
    // wide screen, is past the 16-bit range.
    std::int32_t cursorX = 0;  // last pointer position over the picture, whole twips
    std::int32_t cursorY = 0;
    std::int32_t frameRight = 0;  // right edge (left + width) and top of the frame
    std::int32_t frameTop = 0;

    // Reference points: picture positions and the axis values typed for them.
    float screenXmin = 0.0f;
    float screenXmax = 0.0f;
    float screenYmin = 0.0f;
    float screenYmax = 0.0f;
    float valueXmin = 0.0f;
    float valueXmax = 0.0f;
    float valueYmin = 0.0f;
    float valueYmax = 0.0f;
    float screenXmid = 0.0f;  // intermediate points, one per axis
    float screenYmid = 0.0f;
    float valueXmid = 0.0f;
    float valueYmid = 0.0f;

    // The point to convert.
    float pointX = 0.0f;
    float pointY = 0.0f;
    Flag pointReady = 0;

    // What the next click on the picture does, and the state of the check boxes.
    std::int16_t referencePointMode = 0;  // 0 nothing, 1 Xmin, 2 Xmax, 3 Ymin, 4 Ymax
    Flag xMinPlaced = 0;
    Flag xMaxPlaced = 0;
    Flag yMinPlaced = 0;
    Flag yMaxPlaced = 0;
    std::int16_t xMinTicked = 0;
    std::int16_t xMaxTicked = 0;
    std::int16_t yMinTicked = 0;
    std::int16_t yMaxTicked = 0;
    std::int16_t xMidTicked = 0;
    std::int16_t yMidTicked = 0;
    std::int16_t tickedCount = 0;   // reference boxes ticked
    std::int16_t midPointMode = 0;  // 1 X intermediate point, 2 Y intermediate point, 0 neither
    Flag xMidMode = 0;              // the intermediate box of the axis is ticked
    Flag yMidMode = 0;
    Flag xMidActive = 0;  // intermediate correction in force (box ticked and a value typed)
    Flag yMidActive = 0;
    Flag skipNextCapture = 0;

    // Calibration and capture.
    Flag calibrationConfirmed = 0;
    Flag liveValues = 0;         // the read-out shows converted values, not picture positions
    Flag manuallyConfirmed = 0;  // confirmed by the button since the digitiser was opened
    std::int16_t hintCount = 0;  // how often the confirmation hints were shown
    std::int16_t exponentFormat = 0;
    Flag capturing = 0;
    std::int16_t capturedCount = 0;
    std::string normalizedList;  // the point list as last normalised
    std::string handOverText;    // the list of the last hand-over, then "/" and CR LF
    float markerUnit = 0.0f;     // marker size, twips
    float markerArm = 0.0f;
    Flag referencePicking = 0;
    Flag readoutTick = 0;
};

struct AppState
{
    DataTable data;
    ResultListing listing;
    FitResult fits;

    // Data file names and file windows.
    std::string dataFolder;
    std::string dataFileName;
    std::string dataFilePath;
    std::string tableFolder;
    std::string tableFileName;
    std::string lastGoodFolder;
    std::string lastGoodFileName;
    std::string pathAtWindowOpen;
    std::string lastDrive;
    std::string lastDirectory;
    std::array<std::string, 6> filePatterns{};  // 1..5
    std::string resultFilePath;
    Flag dataLoaded = 0;
    Flag pastedDataUnsaved = 0;
    Flag rejectedFileFlag = 0;
    Flag programmaticUpdate = 0;
    Flag savedThisVisit = 0;
    std::string settingsDrive;
    std::string settingsFolderName;
    std::string defaultDataFolder;
    Flag defaultsRead = 0;

    // Calculation settings and scratch. Each fit solves its own linear system (no solver
    // scratch here).
    std::array<Flag, kGroupSwitches> groupSwitch{};
    Flag xNegativeFlag = 0;
    Flag yNegativeFlag = 0;
    float gridStepFraction = 0.0f;
    float plotXMax = 0.0f;
    float plotXMin = 0.0f;
    float plotYMax = 0.0f;
    float plotYMin = 0.0f;
    float plotXMargin = 0.0f;
    float plotYMargin = 0.0f;

    // Window management.
    int returnWindow = 0;  // 1 main, 2 X/Y entry, 4 results, 6 X/Y/Z entry
    int previousReturnWindow = 0;
    std::array<std::string, kWindowSlots> windowTop{};
    std::array<std::string, kWindowSlots> windowLeft{};
    std::array<Flag, kWindowSlots> windowShown{};
    Flag hintsOff = 0;
    int layoutOffsetY = 0;
    int resultsHeight = 0;
    int resultsWidth = 0;
    Flag saveFromResults = 0;
    Flag firstLoadDone = 0;
    Flag switchRepairDone = 0;
    Flag defaultsMessageShown = 0;

    // Plotting: the chosen equation and its sampled curve. Ranges, steps and scales are single
    // precision, as the axis labels depend on it.
    int selectedEquationNo = 0;       // catalogue number to draw, 0 = none
    std::string plotEquationText;     // fitEquationText of the slot drawn
    std::vector<float> curveX{0.0f};  // curve points, 1-based
    std::vector<float> curveY{0.0f};
    int curveIntervals = 0;  // 299 or 99 sampling intervals
    float calcYMin = 0.0f;   // Y range of observed and curve points in X range
    float calcYMax = 0.0f;
    float observedYMin = 0.0f;  // Y range of the observed points in the X range
    float observedYMax = 0.0f;
    Flag yAxisFromObserved = 0;  // 1 = Y axis spans the observed points only
    Flag userYRangeSet = 0;      // 1 = Y range typed in the value entry window
    float userYMin = 0.0f;
    float userYMax = 0.0f;
    Flag plotStyle = 0;  // 0 points and curve, 1 curve, 2 points, 3 neither

    // Plotting: the X range as the standard range plus extensions in steps of extensionUnit
    // (on a log axis a step is a twentieth of a decade).
    float baseXMin = 0.0f;
    float baseXMax = 0.0f;
    float lowerExtension = 0.0f;
    float upperExtension = 0.0f;
    float extensionUnit = 0.0f;  // set once per run at the first drawing
    // 1 after an extension was typed into its box: the next button press of that end takes the
    // typed value as it stands instead of stepping it.
    Flag lowerExtensionTyped = 0;
    Flag upperExtensionTyped = 0;
    int xEntryTarget = 0;  // value entry window: 1 = X minimum, 2 = X maximum
    int yEntryTarget = 0;  // value entry window: 1 = Y minimum, 2 = Y maximum

    // Plotting: the axes as last drawn. A point (X, Y) is drawn at (p, -q) with
    // p = (X - axisXMin) * axisXScale or axisXLogScale * ln(X / axisXMin), q likewise.
    float axisXMin = 0.0f;
    float axisXMax = 0.0f;
    float axisYMin = 0.0f;
    float axisYMax = 0.0f;
    float axisXStep = 0.0f;
    float axisYStep = 0.0f;
    float axisXScale = 0.0f;
    float axisYScale = 0.0f;
    float axisXLogScale = 0.0f;
    float axisYLogScale = 0.0f;
    std::array<Flag, 5> axisFlags{};       // 1..4: closed frame, grid, log Y, log X (as drawn)
    std::array<Flag, 5> axisModeChoice{};  // 1..4 as axisFlags: the user's choice
    Flag axisBusy = 0;                     // 1 while the Y range is being chosen
    Flag plotOpening = 0;
    float plotWindowScaleWidth = 0.0f;  // inner size of the plot window, twips
    float plotWindowScaleHeight = 0.0f;
    Flag plotLeaving = 0;      // 1 while the plot window is left by one of its commands
    Flag restorePlotSize = 0;  // 1 = the plot window gets its stored size when shown again
    int plotWindowHeight = 0;  // the plot window's stored size, twips
    int plotWindowWidth = 0;

    // Plotting: texts of the graph.
    std::array<std::string, 3> graphTexts{};  // title, X caption, Y caption
    Flag showFormula = 0;                     // 1 = formula line above the graph
    float titleLeftMargin = 0.0f;             // plot units from the Y axis

    // Printing.
    Flag noPrinter = 0;
    Flag drawToPrinter = 0;                     // 1 while the graph is drawn on the printer
    int printSource = 0;                        // 0 listing, 1 chosen block, 2 graph
    std::array<std::string, 5> printMargins{};  // 1..4: top, left, bottom, right (mm, as typed)
    std::array<int, 5> printLineWidths{};       // 1..4: frame, grid, ticks, curve
    int printFontSize = 0;                      // points
    int printFontIndex = 0;                     // 1-based position in the printer's font list
    int printFontSizeIndex = 0;                 // below 6 = a size under 9 points
    int printFontChoice = 0;                    // 1-based position of the chosen font, 0 = none
    std::string paperSizeText;                  // "A3", "A4", "A5", "B4", "B5"
    std::string orientationText;                // "縦" portrait, "横" landscape
    int printOrientation = 0;                   // 1 portrait, 2 landscape
    int printPaperSize = 0;                     // 8 A3, 9 A4, 11 A5, 12 B4, 13 B5

    DigitiserState digitiser;
};

// Start values that the main window's first load sets (everything else starts at zero).
void applyStartValues(AppState &state);

}  // namespace core::state
