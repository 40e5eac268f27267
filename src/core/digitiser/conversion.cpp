/*
 * Each axis is converted by choosing a Piece, a pair of reference values with their picture
 * positions, and interpolating along it, either linearly or exponentially. The X and Y functions
 * pick the piece, either the whole axis or the half on the point's side of the intermediate point.
 * Failures are returned inside Converted rather than thrown, and conversionMessage turns them into
 * the text a refused capture shows.
 */
#include "core/digitiser/conversion.h"

#include <cmath>
#include <limits>

namespace core::digitiser {

namespace {

// One piece of an axis: the value `from` at picture position `fromAt`, the value `to` at `toAt`.
struct Piece
{
    double from;
    double fromAt;
    double to;
    double toAt;
};

Converted failed(ConversionFailure failure)
{
    return Converted{failure};
}

Converted linear(const Piece &piece, double at)
{
    // Equal positions would divide by zero.
    if (piece.toAt == piece.fromAt)
        return failed(ConversionFailure::CoincidingPositions);
    // For example, from 0 at 100 and to 10 at 600 gives 0 + 10 / 500 * 250 = 5 at 350.
    const double value =
        piece.from + (piece.to - piece.from) / (piece.toAt - piece.fromAt) * (at - piece.fromAt);
    // A value that is finite in double but too large for float becomes infinite here, which the
    // check below catches.
    const double kept = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(kept))
        return failed(ConversionFailure::OutOfRange);
    return Converted{kept};
}

Converted logarithmic(const Piece &piece, double at)
{
    if (piece.toAt == piece.fromAt)
        return failed(ConversionFailure::CoincidingPositions);
    // The ratio's logarithm needs both ends positive.
    if (piece.from <= 0.0 || piece.to <= 0.0)
        return failed(ConversionFailure::LogOfNonPositive);
    // For example, 1 at 0 and 100 at 200 gives 1 * exp(0.5 * ln 100) = 10 at 100.
    const double value = piece.from * std::exp((at - piece.fromAt) / (piece.toAt - piece.fromAt) *
                                               std::log(piece.to / piece.from));
    if (!std::isfinite(value))
        return failed(ConversionFailure::OutOfRange);
    return Converted{value};
}

Converted convert(const Piece &piece, double at, Scale scale)
{
    return scale == Scale::Linear ? linear(piece, at) : logarithmic(piece, at);
}

}  // namespace

Converted convertPointX(const state::DigitiserState &d, Scale scale)
{
    const double sx = d.pointX;
    // Without its point on the picture the intermediate value has nowhere to act.
    const bool corrected = d.xMidActive == 1 && d.screenXmid != 0.0f;
    if (!corrected)
        return convert({d.valueXmin, d.screenXmin, d.valueXmax, d.screenXmax}, sx, scale);
    // A point exactly at the intermediate position takes the lower piece, which yields valueXmid
    // there.
    if (sx <= d.screenXmid)
        return convert({d.valueXmin, d.screenXmin, d.valueXmid, d.screenXmid}, sx, scale);
    return convert({d.valueXmid, d.screenXmid, d.valueXmax, d.screenXmax}, sx, scale);
}

Converted convertPointY(const state::DigitiserState &d, Scale scale)
{
    const double sy = d.pointY;
    const bool corrected = d.yMidActive == 1 && d.screenYmid != 0.0f;
    // The Ymax point lies above (smaller y) the Ymin point; the upper piece runs from Ymax down
    // to the intermediate point.
    if (!corrected) {
        // In exact arithmetic the order of a piece's ends does not change the result, so the
        // linear and logarithmic pieces may list Ymax and Ymin either way round.
        if (scale == Scale::Linear)
            return linear({d.valueYmax, d.screenYmax, d.valueYmin, d.screenYmin}, sy);
        return logarithmic({d.valueYmin, d.screenYmin, d.valueYmax, d.screenYmax}, sy);
    }
    // A smaller y lies higher on the picture, so this is the piece between the intermediate point
    // and Ymax.
    if (sy <= d.screenYmid) {
        if (scale == Scale::Linear)
            return linear({d.valueYmax, d.screenYmax, d.valueYmid, d.screenYmid}, sy);
        return logarithmic({d.valueYmid, d.screenYmid, d.valueYmax, d.screenYmax}, sy);
    }
    if (scale == Scale::Linear)
        return linear({d.valueYmid, d.screenYmid, d.valueYmin, d.screenYmin}, sy);
    return logarithmic({d.valueYmin, d.screenYmin, d.valueYmid, d.screenYmid}, sy);
}

std::string conversionMessage(Axis axis, ConversionFailure failure)
{
    const std::string name = axis == Axis::X ? "X" : "Y";
    switch (failure) {
    case ConversionFailure::CoincidingPositions:
        return name + "座標の基準位置が重なっています";
    case ConversionFailure::LogOfNonPositive:
        return name + "座標の対数表現不可";
    case ConversionFailure::OutOfRange:
        return name + "座標の数値が範囲外です";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

}  // namespace core::digitiser
