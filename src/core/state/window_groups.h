#pragma once

// How the windows hand over to one another, and what the start-up found.

#include "core/state/sizes_and_flags.h"

#include <array>
#include <string>

namespace core::state {

// Which window leads back where, where each window stands, and the switches every window
// heeds.
// Owner: the window manager (gui/ui/window_manager: positions and shown slots) and each window
// as it hands over to another (returnWindow, previousReturnWindow, windowShown). The results and
// plot windows write their sizes and layoutOffsetY; the main window's hint switch and the plot
// window's menu write hintsOff, which every window with hints only reads; the save windows raise
// programmaticUpdate, which the main and entry windows only read. Windows write the navigation
// numbers through gui::Windows, which turns forms into them by its table of forms.
struct Navigation
{
    int returnWindow = 0;          // 1 main, 2 X/Y entry, 4 results, 6 X/Y/Z entry, 9 plot
    int previousReturnWindow = 0;  // returnWindow before the last hand-over
    std::array<std::string, kWindowSlots> windowTop{};   // by position slot: top, twips as text
    std::array<std::string, kWindowSlots> windowLeft{};  // by position slot: left, twips as text
    std::array<Flag, kWindowSlots> windowShown{};        // by shown slot: 1 = the window was shown
    Flag hintsOff = 0;                                   // 1 = the windows show no hints
    int layoutOffsetY = 0;        // the results or plot window's growth in height, twips
    int resultsHeight = 0;        // the results window's size, twips
    int resultsWidth = 0;         // as resultsHeight
    Flag saveFromResults = 0;     // 1 = the save window was opened for the results
    Flag programmaticUpdate = 0;  // 1 while the program itself changes a window's boxes
};

// What the start-up found and did once per run: the settings folder, the defaults file, the
// printer.
// Owner: the start-up (gui/shell/startup) and the main window's defaults command. A file loaded
// by a data window also counts as the defaults read; the entry windows fall back to the home
// folder in defaultDataFolder. Read by the main window, the entry windows and the windows that
// offer printing (noPrinter).
struct StartUpSettings
{
    std::string settingsDrive;       // the user's home folder
    std::string settingsFolderName;  // folder of the defaults file (per-user configuration)
    std::string defaultDataFolder;   // data folder named by the defaults file
    Flag defaultsRead = 0;          // 1 = the defaults file was read, written or replaced by a load
    Flag firstLoadDone = 0;         // 1 = the main window's first load ran
    Flag switchRepairDone = 0;      // 1 = groupSwitch was checked once for a start with none on
    Flag defaultsMessageShown = 0;  // 1 = "を登録しました" stands where the defaults hint goes
    Flag noPrinter = 0;             // 1 = neither a printer nor a PDF file can be printed to
};

}  // namespace core::state
