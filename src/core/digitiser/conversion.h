#pragma once

// From a position on the picture to a value on the graph's axes. The four reference points give
// each axis its scale, linear or logarithmic; an intermediate point per axis, when in force,
// splits the axis in two pieces so that a picture stretched unevenly (a scan, a photocopy) still
// reads true. Positions are twips from the picture's top left, y growing downward.

#include "core/state/app_state.h"

#include <string>
#include <variant>

namespace core::digitiser {

enum class Axis
{
    X,
    Y,
};

enum class Scale
{
    Linear,
    Log,
};

// Why a position could not be converted. The read-out simply keeps its last text; a capture
// refuses the point with the message, so the list never receives a value that is not a number.
enum class ConversionFailure
{
    CoincidingPositions,  // two reference positions of the axis are the same: no scale
    LogOfNonPositive,     // a logarithmic axis with a reference or intermediate value <= 0
    OutOfRange,           // the value does not fit the number it is kept in
};

struct Converted
{
    std::variant<double, ConversionFailure> outcome;

    bool ok() const { return std::holds_alternative<double>(outcome); }
    double value() const { return std::get<double>(outcome); }
    ConversionFailure failure() const { return std::get<ConversionFailure>(outcome); }
};

// The value of `pointX` on the X axis and of `pointY` on the Y axis. The intermediate correction
// of an axis applies while `xMidActive` (`yMidActive`) is 1 and its point has been placed. A
// linear value is worked out in double from the single-precision fields and kept as single; a
// logarithmic one stays double.
Converted convertPointX(const state::DigitiserState &digitiser, Scale scale);
Converted convertPointY(const state::DigitiserState &digitiser, Scale scale);

// The message a refused capture shows for a failure on the axis.
std::string conversionMessage(Axis axis, ConversionFailure failure);

}  // namespace core::digitiser
