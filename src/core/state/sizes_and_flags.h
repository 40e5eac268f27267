#pragma once

// What every group of the shared record uses: the flag type and the fixed sizes of tables and
// slot arrays.
//
// Flags and switches are 16-bit integers holding 1 or 0, and a switch is on only when it holds
// exactly 1. Counts of rows and report lines are plain ints, so that the batch tool is not held
// to the 100-row table of the entry windows. Arrays whose numbering starts at 1 (work arrays,
// report lines, fit slots) keep an unused element 0, so indexes read as written.

#include <cstdint>

namespace core::state {

using Flag = std::int16_t;

inline constexpr int kEntryRows = 100;    // rows of the X/Y entry grid
inline constexpr int kXyzEntryRows = 30;  // rows of the X/Y/Z entry grid
inline constexpr int kWindowSlots = 32;   // window position slots (1..)
inline constexpr int kGradeSlots = 51;    // grade texts by slot or by equation number (..50)
inline constexpr int kGroupSwitches = 6;  // groupSwitch(0..5)
inline constexpr const char *kTempFileName = "TEMP01.TXT";

}  // namespace core::state
