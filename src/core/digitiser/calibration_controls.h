#pragma once

// What the control window shows of the calibration's progress: whether "1.基本座標の確定" and
// "2.ﾃﾞｰﾀ読取開始" can be pressed, whether the sampling boxes stand and the intermediate
// correction can be used, and the colour of the value boxes and the read-out. A step fills in
// what it changes; a field left empty leaves its controls as they stand.

#include <optional>

namespace core::digitiser {

// The colour of the four value boxes and the read-out.
enum class ValueColour
{
    Plain,      // black: the calibration is open
    Confirmed,  // confirmed by the button
};

struct CalibrationControls
{
    std::optional<bool> confirmEnabled{};       // "1.基本座標の確定"
    std::optional<bool> startEnabled{};         // "2.ﾃﾞｰﾀ読取開始"
    std::optional<bool> samplingShown{};        // the X/Y sampling boxes
    std::optional<bool> intermediateEnabled{};  // the intermediate boxes and their value boxes
    std::optional<ValueColour> valueColour{};

    bool operator==(const CalibrationControls &) const = default;
};

}  // namespace core::digitiser
