#pragma once

// The value entry window's rules: which characters a typed end may hold, and what a typed X end
// or Y end does to the plot's state.

#include "core/state/app_state.h"

#include <optional>
#include <string>

namespace gui::plot {

// Every character is one of "1234567890ED.-+" (an empty text counts as one blank, which fails).
bool passesValueCharacters(const std::string &text);

// An X end typed for the minimum (target 1) or the maximum (target 2): the extension it gives,
// or the message that refuses it ("値が小さ過ぎる" for the minimum, "値が大き過ぎる" for the
// maximum). A value beyond the other end, a ratio that is not positive on a log axis, or an
// extension beyond ±100 steps at either end is refused. On success the extension is set.
struct XEntryOutcome
{
    bool accepted = false;
    std::string message;
};
XEntryOutcome enterXEnd(core::state::AppState &state, int target, float value);

// Enter in the X mode: a value beyond the other end is refused at once with "データ不適".
bool xEndInOrder(const core::state::AppState &state, int target, float value);

// A Y end typed for the minimum (target 1) or maximum (target 2), read as the text's leading
// number: fixes the Y range (the other end taken from the last drawing when it is 0). A minimum
// of 0 or less on a log Y axis is refused with "対数座標では不適。". Returns the message, or
// nothing on success.
std::optional<std::string> enterYEnd(core::state::AppState &state, int target,
                                     const std::string &text);

// The text an end is first shown with: its shortest single-precision text.
std::string endText(float value);

}  // namespace gui::plot
