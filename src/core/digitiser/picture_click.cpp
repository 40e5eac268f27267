/*
 * Decides what a click on the picture does before capture. An armed intermediate point takes
 * precedence and is followed by a capture without a beep. Otherwise a reference point being picked
 * is placed, and a refusal returns with captureWithBeep empty, so no capture follows. Once
 * calibrationConfirmed is 1, the clicked position also becomes the point to convert.
 */
#include "core/digitiser/picture_click.h"

#include "core/digitiser/reference_box_steps.h"

namespace core::digitiser {

namespace {

// A picture position in the read-out: whole twips, the fraction cut off.
std::array<std::string, 2> positionTexts(float x, float y)
{
    // The cast truncates toward zero: 123.9 shows as "123", -0.5 as "0".
    return {std::to_string(static_cast<long>(x)), std::to_string(static_cast<long>(y))};
}

void takePoint(state::DigitiserState &d, float x, float y)
{
    d.pointX = x;
    d.pointY = y;
    d.pointReady = 1;
}

}  // namespace

PictureClick clickPicture(state::DigitiserState &d, float x, float y, const ReferenceTicks &ticks)
{
    PictureClick click;
    click.samplingFromReadout = d.liveValues == 1;
    if (d.xMidMode == 1 || d.yMidMode == 1) {
        click.midMarker = placeIntermediate(d, x, y);
        click.tagHidden = true;
        if (d.calibrationConfirmed == 1) {
            takePoint(d, x, y);
            // With live values on, the read-out shows axis values rather than this position.
            if (d.liveValues != 1)
                click.readout = positionTexts(x, y);
        }
        click.captureWithBeep = false;
        return click;
    }

    if (d.calibrationConfirmed == 1)
        takePoint(d, x, y);
    if (d.referencePointMode != 0) {
        setMarkerSize(d);
        click.placement = placeReference(d, x, y, ticks);
        // Returning here leaves captureWithBeep empty.
        if (!click.placement->refusal.empty())
            return click;
        if (const auto &at = click.placement->readout)
            click.readout = positionTexts((*at)[0], (*at)[1]);
        click.tagHidden = true;
        click.tagCleared = true;
    }
    click.captureWithBeep = true;
    return click;
}

}  // namespace core::digitiser
