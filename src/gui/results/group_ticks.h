#pragma once

// The rules of the equation-group selection boxes, without widgets. Six boxes, one per group
// switch; box 3 (the X-Y-Z power fit) excludes all the others. A box's switch holds 1 while the
// box is ticked and -1 once the user unticked it here; leaving the window writes every switch as
// exactly 1 or 0.

#include "core/state/app_state.h"

#include <array>
#include <optional>

namespace gui::results {

inline constexpr int kXyzBox = 3;
// The boxes of X-Y data: every box but the X-Y-Z one.
inline constexpr std::array<int, 5> kXyBoxes = {0, 1, 2, 4, 5};
// What the main window's X-Y option ticks: the X-Y groups but the slow rational power fit.
inline constexpr std::array<int, 4> kDefaultXyBoxes = {0, 1, 2, 4};

using Switches = std::array<core::state::Flag, core::state::kGroupSwitches>;

struct GroupTicks
{
    // Ticked as designed: every group but the X-Y-Z fit and the slow rational power fit.
    std::array<bool, core::state::kGroupSwitches> boxes = {true, true, true, false, true, false};
    Switches switches{};
    core::state::Flag xyzMode = 0;
};

// A box set by the user's click or by the program. Nothing happens when the box already stands
// so; otherwise its switch follows it, and ticking box 3 unticks every other box (their switches
// -1, X-Y-Z mode on) while ticking another box unticks box 3 (X-Y mode).
void setBox(GroupTicks &ticks, int box, bool ticked);

// The boxes from the switches when the window is loaded: X-Y boxes ticked as their switch is on,
// box 3 unticked; in X-Y-Z mode only box 3, with its switch on.
void syncOnLoad(GroupTicks &ticks);

// The same each time the window comes to the front: a box whose switch is off is left as it is,
// and box 3 is unticked only when its switch is on.
void syncOnShow(GroupTicks &ticks);

// The switches written on leaving: 1 for a ticked box, else 0. Nothing when no box is ticked,
// for the window cannot be left without a group.
std::optional<Switches> switchesOnLeave(const GroupTicks &ticks);

}  // namespace gui::results
