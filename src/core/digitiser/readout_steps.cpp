#include "core/digitiser/readout_steps.h"

#include "core/digitiser/digitised_text.h"

#include <cmath>

namespace core::digitiser {

namespace {

// The pointer's position in real twips: the frame keeps it beside the whole twips of cursorX and
// cursorY. Where the two no longer agree, cursorX/cursorY were written alone and they count.
double realPosition(double real, std::int32_t whole)
{
    return std::lround(real) == whole ? real : static_cast<double>(whole);
}

// The pointer's position as axis values; an axis without a scale, or whose position cannot be
// converted, keeps its text.
void showValues(state::DigitiserState &d, const ReadoutInput &input, ReadoutTick &tick)
{
    d.pointX = static_cast<float>(realPosition(d.pointerX, d.cursorX));
    d.pointY = static_cast<float>(realPosition(d.pointerY, d.cursorY));
    const bool exponent = d.exponentFormat == 1;
    if (const auto scale = input.scales[0]) {
        if (const Converted x = convertPointX(d, *scale); x.ok())
            tick.readout[0] = formatDigitised(x.value(), exponent);
    }
    if (const auto scale = input.scales[1]) {
        if (const Converted y = convertPointY(d, *scale); y.ok())
            tick.readout[1] = formatDigitised(y.value(), exponent);
    }
}

// The calibration has just come to hold: capture may start.
void enterCalibrated(state::DigitiserState &d, const ReadoutInput &input, ReadoutTick &tick)
{
    if (d.manuallyConfirmed != 1 && d.hintCount < 3 && !input.hintsOff) {
        tick.hint = "ｻﾝﾌﾟﾘﾝｸﾞﾃｽﾄ中(開始はﾃﾞｰﾀ読取開始ﾎﾞﾀﾝで指定)";
        d.hintCount = static_cast<std::int16_t>(d.hintCount + 3);
        if (d.hintCount > 99)
            d.hintCount = 6;
    }
    tick.controls = {.confirmEnabled = false,
                     .startEnabled = true,
                     .samplingShown = true,
                     .intermediateEnabled = true};
}

void leaveCalibrated(state::DigitiserState &d, ReadoutTick &tick)
{
    tick.controls.confirmEnabled = true;
    tick.controls.startEnabled = false;
    if (d.liveValues == 1) {
        tick.controls.samplingShown = false;
        tick.controls.intermediateEnabled = false;
    }
    d.calibrationConfirmed = 0;
    d.liveValues = 0;
}

}  // namespace

ReadoutTick readoutTick(state::DigitiserState &d, const ReadoutInput &input)
{
    ReadoutTick tick;
    d.xMidActive = d.xMidMode == 1 && input.midValueTyped[0] ? 1 : 0;
    d.yMidActive = d.yMidMode == 1 && input.midValueTyped[1] ? 1 : 0;
    if (d.xMidActive == 1 || d.yMidActive == 1) {
        d.calibrationConfirmed = 1;
        d.pointReady = 1;
    }

    d.readoutTick = d.readoutTick == 1 ? 0 : 1;
    if (d.readoutTick == 1) {
        tick.shown = true;
        if (d.liveValues == 1) {
            showValues(d, input, tick);
        } else {
            tick.readout = {std::to_string(d.cursorX), std::to_string(d.cursorY)};
        }
    }

    d.tickedCount = static_cast<std::int16_t>(tickedCount(input.ticks));
    if (calibrationReady(d, d.tickedCount, input.valueTexts)) {
        d.pointReady = 1;
        if (d.liveValues != 1)
            enterCalibrated(d, input, tick);
        d.calibrationConfirmed = 1;
        d.liveValues = 1;
    } else if (d.manuallyConfirmed != 1) {
        leaveCalibrated(d, tick);
    }
    return tick;
}

}  // namespace core::digitiser
