/*
 * Turns the user's actions on a reference box into changes of the digitiser state and into
 * outcomes for the window, leaving the point rules to tickReference, untickReference,
 * referencePlaced, referenceMarks and calibrationReady. clickReference and clearReferences write
 * the state. confirmAfterClick, untickOnLeaving and doubleClickClearsReferences only read it and
 * return a decision. redrawReferences records the ticks and sets the marker size before it builds
 * the marks, so the marks always use the current size.
 */
#include "core/digitiser/reference_box_steps.h"

namespace core::digitiser {

void setMarkerSize(state::DigitiserState &d)
{
    d.markerUnit = kMarkerUnit;
    // The arm is three tenths of the unit: with kMarkerUnit at 240 twips it is 72 twips.
    d.markerArm = 0.3f * d.markerUnit;
}

ReferenceClick clickReference(state::DigitiserState &d, Reference box, bool ticked,
                              const ReferenceTicks &ticks)
{
    ReferenceClick click;
    // Ticking arms the pick and returns the unplaced boxes to untick. Unticking clears the point,
    // so untick then holds at most the origin's other box.
    if (ticked) {
        click.untick = tickReference(d, box, ticks);
        click.pickTag = referenceTag(box);
    } else {
        if (const auto partner = untickReference(d, box))
            click.untick.push_back(*partner);
        click.cleared = true;
    }
    return click;
}

std::optional<bool> confirmAfterClick(const state::DigitiserState &d, Reference box,
                                      bool confirmEnabled, const ReferenceTicks &ticks,
                                      const std::array<std::string, 4> &valueTexts)
{
    if (box == Reference::Xmin)
        return std::nullopt;
    const int ticked = tickedCount(ticks);
    const bool allTicked = ticked == kReferenceCount;
    const bool ready = calibrationReady(d, ticked, valueTexts);
    // With three boxes ticked and the button disabled, a Ymin click returns false while an Xmax or
    // Ymax click returns true. An enabled button is never disabled here.
    if (box == Reference::Ymin)
        return confirmEnabled || (allTicked && !ready);
    return confirmEnabled || !(allTicked && ready);
}

bool untickOnLeaving(const state::DigitiserState &d, Reference box, bool ticked)
{
    return ticked && !referencePlaced(d, box);
}

void clearReferences(state::DigitiserState &d)
{
    d.screenXmin = d.screenXmax = d.screenYmin = d.screenYmax = 0.0f;
    d.xMinPlaced = d.xMaxPlaced = d.yMinPlaced = d.yMaxPlaced = 0;
    d.referencePointMode = 0;
}

std::vector<Mark> redrawReferences(state::DigitiserState &d, const ReferenceTicks &ticks)
{
    d.xMinTicked = ticks[index(Reference::Xmin)] ? 1 : 0;
    d.xMaxTicked = ticks[index(Reference::Xmax)] ? 1 : 0;
    d.yMinTicked = ticks[index(Reference::Ymin)] ? 1 : 0;
    d.yMaxTicked = ticks[index(Reference::Ymax)] ? 1 : 0;
    setMarkerSize(d);
    return referenceMarks(d, ticks);
}

bool doubleClickClearsReferences(const state::DigitiserState &d, const ReferenceTicks &ticks)
{
    return d.calibrationConfirmed != 1 && tickedCount(ticks) < kReferenceCount;
}

}  // namespace core::digitiser
