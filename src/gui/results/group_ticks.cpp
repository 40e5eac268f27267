/*
 * Keeps the six group boxes, their switches and the X-Y-Z mode flag consistent. setBox applies one
 * change together with its exclusions, the two sync functions rebuild the boxes from saved
 * switches, and switchesOnLeave turns the boxes back into switches.
 */
#include "gui/results/group_ticks.h"

#include <algorithm>

namespace gui::results {

namespace {

core::state::Flag &switchOf(GroupTicks &ticks, int box)
{
    return ticks.switches[static_cast<std::size_t>(box)];
}

// The switch and the mode are also set here directly, because setBox returns at once when box 3 is
// already ticked.
void selectXyzOnly(GroupTicks &ticks)
{
    setBox(ticks, kXyzBox, true);
    switchOf(ticks, kXyzBox) = 1;
    ticks.xyzMode = 1;
    for (const int box : kXyBoxes)
        setBox(ticks, box, false);
}

}  // namespace

// The recursive calls only untick, and an untick returns right after writing its switch, so
// recursion never goes deeper than one level. Example: from the default boxes, ticking box 3
// leaves the switches {-1,-1,-1,1,-1,-1} and xyzMode 1.
void setBox(GroupTicks &ticks, int box, bool ticked)
{
    bool &current = ticks.boxes[static_cast<std::size_t>(box)];
    if (current == ticked)
        return;
    current = ticked;
    switchOf(ticks, box) = ticked ? 1 : -1;
    if (!ticked)
        return;
    if (box == kXyzBox) {
        for (const int other : kXyBoxes) {
            setBox(ticks, other, false);
            switchOf(ticks, other) = -1;
        }
        switchOf(ticks, kXyzBox) = 1;
        ticks.xyzMode = 1;
    } else {
        setBox(ticks, kXyzBox, false);
        switchOf(ticks, kXyzBox) = -1;
        ticks.xyzMode = 0;
    }
}

void syncOnLoad(GroupTicks &ticks)
{
    if (ticks.xyzMode != 0) {
        selectXyzOnly(ticks);
        return;
    }
    // A ticked box whose switch is not 1 gets unticked here, and that writes -1 to its switch.
    for (const int box : kXyBoxes)
        setBox(ticks, box, switchOf(ticks, box) == 1);
    setBox(ticks, kXyzBox, false);
}

void syncOnShow(GroupTicks &ticks)
{
    if (ticks.xyzMode != 0) {
        selectXyzOnly(ticks);
        return;
    }
    for (const int box : kXyBoxes) {
        if (switchOf(ticks, box) == 1)
            setBox(ticks, box, true);
    }
    if (switchOf(ticks, kXyzBox) == 1)
        setBox(ticks, kXyzBox, false);
}

std::optional<Switches> switchesOnLeave(const GroupTicks &ticks)
{
    if (std::none_of(ticks.boxes.begin(), ticks.boxes.end(), [](bool ticked) { return ticked; }))
        return std::nullopt;
    Switches switches{};
    for (std::size_t box = 0; box < switches.size(); ++box)
        switches[box] = ticks.boxes[box] ? 1 : 0;
    return switches;
}

}  // namespace gui::results
