#pragma once

// Capture: with capture on, a click on the picture converts the point and adds it to the point
// list as a line "X,Y"; starting, cancelling and emptying the list; the list edited by hand.

#include "core/digitiser/conversion.h"
#include "core/digitiser/reference_points.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>

namespace core::digitiser {

// The controls a capture step looks at.
struct CaptureInput
{
    std::array<std::string, 2> sampling;           // the X and Y sampling boxes
    std::array<std::optional<Scale>, 2> scales{};  // the X and Y scale options
    ReferenceTicks ticks{};
    std::string list;  // the point list as it stands, lines ended by CR LF
};

struct CaptureStep
{
    // The sampling boxes' new texts: the point converted, once the calibration holds.
    std::array<std::optional<std::string>, 2> sampling;
    // A point that cannot be converted: the message, and no line.
    std::optional<std::string> refusal;
    bool beep = false;
    // A point captured: the list with its line added, and the count (capturedCount).
    std::optional<std::string> list;
    int count = 0;
};

// The capture step after a click on the picture (picture_click.h). Nothing happens while capture
// is off, nor for the click that placed an intermediate point; a sampling box that holds no
// number adds no line.
CaptureStep captureStep(state::DigitiserState &digitiser, bool beep, const CaptureInput &input);

// "2.ﾃﾞｰﾀ読取開始": once the calibration holds, capture starts and goes on from the list of the
// last hand-over. Returns that list, shown in the capture colour with the start button disabled;
// nothing when capture cannot start.
std::optional<std::string> startCapture(state::DigitiserState &digitiser);

// "読取ｷｬﾝｾﾙ": capture stops and the list is emptied; the list is shown plain again and the start
// button enabled.
void cancelCapture(state::DigitiserState &digitiser);

// "ﾃﾞｰﾀﾘｾｯﾄ" and every other emptying of the list: the count goes back to 0.
void clearList(state::DigitiserState &digitiser);

// The list box's text has changed. Unless it is the normalised list already, the normalised list
// and the count follow it: returns the count to show.
std::optional<int> editList(state::DigitiserState &digitiser, const std::string &text);

// The text the list box takes, once the user has left it, to show the normalised list: nothing
// when it shows that already.
std::optional<std::string> listToShow(const state::DigitiserState &digitiser,
                                      const std::string &shown);

}  // namespace core::digitiser
