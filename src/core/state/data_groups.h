#pragma once

// The data table and the names of the file it came from or goes to.

#include "core/state/sizes_and_flags.h"

#include <array>
#include <string>
#include <vector>

namespace core::state {

// The points that a calculation fits.
// Owner: the entry windows, which write the texts (through core/data's row rules). Also written
// by the load and paste windows, the main window's load, the digitiser's hand-over and the batch
// tool (whole tables), the main window and the group selection window (xyzMode), and as work
// arrays by every fit, by drawPlot and by the plot and results windows (xValue, yValue).
// Read by the calculation, drawing, printing and the save windows.
struct DataTable
{
    int dataCount = 0;  // rows in use
    // Texts as typed, pasted or loaded, index 0..dataCount-1 (at least kEntryRows long).
    std::vector<std::string> xText = std::vector<std::string>(kEntryRows);
    std::vector<std::string> yText = std::vector<std::string>(kEntryRows);  // as xText
    std::vector<std::string> zText = std::vector<std::string>(kEntryRows);  // as xText, X/Y/Z data
    // Work arrays of the fits and the plot, index 1..dataCount.
    std::vector<double> xValue;
    std::vector<double> yValue;  // as xValue
    std::vector<double> zValue;  // as xValue, X/Y/Z data only
    Flag xyzMode = 0;            // 1 = the table holds X/Y/Z data, 0 = X/Y data
    int currentRow = 0;          // row of the entry cell last focused
    int entryPage = 0;           // page of the X/Y entry grid shown
    int wideEntryLayout = 0;     // 1 = layout for up to 20 rows, -1 = wide layout
    std::vector<Flag> xCellInvalid = std::vector<Flag>(kEntryRows);  // 1 = X cell marked bad
    std::vector<Flag> yCellInvalid = std::vector<Flag>(kEntryRows);  // 1 = Y cell marked bad
};

// Which files the data and the report belong to: the main window's folder and file-name boxes,
// the table's own name, the names to fall back on, and the result file.
// Owner: the data file windows (load and save, gui/data) and the main window's name boxes
// (gui/shell). Also written by the entry windows' name rules, the paste window, the start-up
// (the names of the defaults file), the calculation commands, the digitiser's hand-over, image-open
// and save windows, the result save window, the printing window (which puts the names back as
// they were when it opened) and the batch tool (dataFilePath). Only read by the calculation
// (dataFilePath, for the report's first line), the results window (to fill the main window's
// boxes), and printing and the hard copy (dataFilePath, to place a PDF file).
struct DataFileNames
{
    std::string dataFolder;        // folder of the data file, as the main window's folder box
    std::string dataFileName;      // name of the data file, as the main window's file-name box
    std::string dataFilePath;      // folder and name together; empty when no file is named
    std::string tableFolder;       // folder the data in the table carry
    std::string tableFileName;     // file name the data in the table carry
    std::string lastGoodFolder;    // folder of the last file loaded or saved without a fault
    std::string lastGoodFileName;  // name of that file
    std::string pathAtWindowOpen;  // dataFilePath as a file window found it; put back on leaving
    std::string resultFilePath;    // path of the result file last named in a save window
    Flag dataLoaded = 0;           // 1 = the table holds data read from a file, pasted or digitised
    Flag pastedDataUnsaved = 0;    // 1 = pasted or digitised rows not saved to a file yet
    Flag typedDataUnsaved = 0;  // 1 = rows typed into an entry window since the last save or load
    Flag savedThisVisit = 0;    // 1 = a save window wrote a file since it was shown
    Flag rejectedFileFlag = 0;  // 1 = a file name was refused; the entry window keeps its cells
};

// What the file windows keep of the user's choices around their file lists.
// Owner: the file windows (load, data save, result save, digitiser image-open and save), through
// the shared helpers of gui/ui/file_window_choices. Read only by those windows.
struct FileWindowChoices
{
    std::string lastDrive;                      // drive (file-system root) last chosen
    std::string lastDirectory;                  // folder last opened in a file list
    std::array<std::string, 6> filePatterns{};  // 1..5: each file window's pattern box, as typed
};

}  // namespace core::state
