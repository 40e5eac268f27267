/*
 * Each function takes the digitiser state, sets its flags for one step of the calibration, and
 * returns how the calibration controls, hint or message should stand. The flag manuallyConfirmed
 * is set only by confirmByHand after the values are stored, and cleared only by resetCalibration
 * here. confirmHint and activate both check it, so a calibration confirmed by hand keeps the hint
 * silent and leaves the confirm button as it stands until a reset.
 */
#include "core/digitiser/confirmation_steps.h"

#include "core/digitiser/value_box_steps.h"

namespace core::digitiser {

Confirmation confirmByHand(state::DigitiserState &d, const ReferenceTicks &ticks,
                           const std::array<std::string, 4> &valueTexts)
{
    // Set before the refusal check and set back to 0 when the confirmation is refused.
    d.calibrationConfirmed = 1;
    d.tickedCount = static_cast<std::int16_t>(tickedCount(ticks));
    if (auto refusal = confirmationRefusal(d.tickedCount, valueTexts)) {
        d.calibrationConfirmed = 0;
        d.liveValues = 0;
        return {std::move(refusal),
                {.confirmEnabled = true,
                 .startEnabled = true,
                 .samplingShown = false,
                 .intermediateEnabled = false,
                 .valueColour = ValueColour::Plain}};
    }
    // The loop order matches the layout of valueTexts, which index(box) maps each reference to.
    for (const Reference box : {Reference::Xmin, Reference::Xmax, Reference::Ymin, Reference::Ymax})
        storeReferenceValue(d, box, valueTexts[index(box)]);
    d.liveValues = 1;
    d.manuallyConfirmed = 1;
    return {std::nullopt,
            {.confirmEnabled = false,
             .startEnabled = true,
             .samplingShown = true,
             .intermediateEnabled = true,
             .valueColour = ValueColour::Confirmed}};
}

std::optional<std::string> confirmHint(state::DigitiserState &d,
                                       const std::array<std::string, 4> &valueTexts)
{
    // The count is raised only while a hint is returned, so it reaches 6 at most and the hint then
    // stops for good.
    if (!valuesReady(d, valueTexts) || d.manuallyConfirmed == 1 || d.hintCount > 5)
        return std::nullopt;
    d.hintCount = static_cast<std::int16_t>(d.hintCount + 1);
    if (d.hintCount >= 100)
        d.hintCount = 6;
    return "基本ﾃﾞｰﾀ入力完了(自由修正可)";
}

CalibrationControls clearCalibration(state::DigitiserState &d)
{
    d.calibrationConfirmed = 0;
    return {.valueColour = ValueColour::Plain};
}

CalibrationControls resetCalibration(state::DigitiserState &d)
{
    d.calibrationConfirmed = 0;
    d.capturing = 0;
    d.liveValues = 0;
    d.manuallyConfirmed = 0;
    return {.confirmEnabled = true,
            .startEnabled = false,
            .samplingShown = false,
            .intermediateEnabled = false,
            .valueColour = ValueColour::Plain};
}

Activation activate(state::DigitiserState &d, bool hintsOff, bool confirmEnabled, bool xScaleChosen,
                    const std::array<std::string, 4> &valueTexts)
{
    Activation activation;
    activation.startDisabled = confirmEnabled;
    activation.firstShow = d.shownOnce == 0;
    // Only the first activation, with hints on and no picture loaded yet, gets the large hint.
    if (activation.firstShow && !hintsOff && d.imageLoaded != 1)
        activation.largeHint = "まず、画像の読込み ";
    activation.scalesLinear = activation.firstShow || !xScaleChosen;
    d.shownOnce = 1;
    // After a manual confirmation confirmEnabled stays empty, so the button keeps its state.
    if (d.manuallyConfirmed != 1)
        activation.confirmEnabled = !valuesReady(d, valueTexts);
    return activation;
}

}  // namespace core::digitiser
