/*
 * Applies the rules of the four reference points to the digitiser state. Ticking sets
 * referencePointMode to the box's number, and a click on the picture is dispatched by that mode to
 * one of four placement routines. Unticking clears positions and placed flags. Each placement
 * first checks the click against points already set, with a position of 0 counting as unset, and
 * returns a refusal before any state is written. Otherwise it rounds positions to whole twips,
 * sets the placed flags and returns the boxes to tick, the marks to draw in order and the value
 * box to focus. The remaining functions only read the state: tags, placed flags, the marks of a
 * clean redraw and the tests for confirming the calibration.
 */
#include "core/digitiser/reference_points.h"

#include "core/data/number_text.h"

#include <cmath>

namespace core::digitiser {

namespace {

// The refusals name the fields as the picture's reference positions; 23 blanks part the two
// halves so that the second stands on its own line of the message box.
const std::string kPlotError = "<Plot Error>                       ";

// Each refusal joins the prefix to the condition that was met. placeXmin and placeYmax share the
// first, and placeXmax and placeYmin share the third.
const std::string kXmaxLeftOfClick = kPlotError + "X1MAX! <> 0 And X1MAX! <= X";
const std::string kXminRightOfClick = kPlotError + "X1MIN! <> 0 And X1MIN! >= X";
const std::string kYmaxBelowClick = kPlotError + "Y1MAX! <> 0 And Y1MAX! >= Y";
const std::string kYminAboveClick = kPlotError + "Y1MIN! <> 0 And Y1MIN! <= Y";

float whole(float value)
{
    // Rounds to a whole twip in the current rounding mode, which by default sends ties to even, so
    // 2.5 becomes 2.
    return std::nearbyint(value);
}

Mark marker(float x, float y)
{
    return {Mark::Kind::Marker, x, y};
}

constexpr Mark kXAxis{Mark::Kind::XAxis};
constexpr Mark kYAxis{Mark::Kind::YAxis};

// The origin, picked through the Xmin box.
Placement placeXmin(state::DigitiserState &d, float x, float y)
{
    Placement p;
    // The origin must lie left of a placed Xmax. Because a screenXmax of 0 means unset, the check
    // applies only once Xmax exists: with screenXmax 3000, a click at x 3000 is refused.
    if (d.screenXmax != 0.0f && d.screenXmax <= x) {
        p.refusal = kXmaxLeftOfClick;
        return p;
    }
    d.xMinPlaced = 1;
    d.yMinPlaced = 1;
    p.tick[index(Reference::Ymin)] = true;
    // Origin coordinates already set by another placement keep their values, and only unset ones
    // take the click's. The read-out shows the position before rounding.
    const float px = d.screenXmin != 0.0f ? d.screenXmin : x;
    const float py = d.screenYmin != 0.0f ? d.screenYmin : y;
    p.readout = std::array<float, 2>{px, py};
    d.screenXmin = whole(px);
    d.screenYmin = whole(py);
    p.marks.push_back(marker(d.screenXmin, d.screenYmin));
    p.focus = Reference::Xmin;
    // After the marker has been pushed, screenYmin is moved to the click's y when a set screenYmax
    // exceeds that y, or when the kept y rounded to 0. The marker keeps the earlier position.
    if ((d.screenYmax != 0.0f && d.screenYmax > y) || d.screenYmin == 0.0f)
        d.screenYmin = whole(y);
    // yMinPlaced was just set, so the Y axis is drawn whenever Ymax is placed and the X axis
    // whenever Xmax is.
    if (d.yMinPlaced == 1 && d.yMaxPlaced == 1)
        p.marks.push_back(kYAxis);
    if (d.xMinPlaced == 1 && d.xMaxPlaced == 1)
        p.marks.push_back(kXAxis);
    return p;
}

Placement placeXmax(state::DigitiserState &d, float x, float y, const ReferenceTicks &ticks)
{
    Placement p;
    // Xmax must lie right of a set origin x and have a larger y than a set Ymax. Either refusal
    // leaves the state untouched.
    if (d.screenXmin != 0.0f && x <= d.screenXmin) {
        p.refusal = kXminRightOfClick;
        return p;
    }
    if (d.screenYmax != 0.0f && y <= d.screenYmax) {
        p.refusal = kYmaxBelowClick;
        return p;
    }
    d.xMaxPlaced = 1;
    // Placing Xmax also marks the origin's y as placed, because the X axis runs through it.
    d.yMinPlaced = 1;
    // The Xmax point lies on the X axis.
    const float py = d.screenYmin != 0.0f ? d.screenYmin : y;
    d.screenXmax = whole(x);
    // An existing origin y wins over the click's y, which snaps Xmax onto the X axis: with origin
    // y 5000, a click at (6000, 5030) stores (6000, 5000).
    d.screenYmin = whole(py);
    // With Ymax set, both origin boxes are ticked and the Y axis is drawn.
    if (d.screenYmax != 0.0f) {
        p.tick[index(Reference::Ymin)] = true;
        p.tick[index(Reference::Xmin)] = true;
        p.marks.push_back(kYAxis);
    }
    p.marks.push_back(marker(d.screenXmax, d.screenYmin));
    // The origin marker is added only while the Ymax box is ticked.
    if (ticks[index(Reference::Ymax)])
        p.marks.push_back(marker(d.screenXmin, d.screenYmin));
    p.focus = Reference::Xmax;
    // A set origin x completes the X axis. Xmin is ticked only when the rounded origin y is also
    // non-zero.
    if (d.screenXmin != 0.0f) {
        p.marks.push_back(kXAxis);
        if (d.screenYmin != 0.0f)
            p.tick[index(Reference::Xmin)] = true;
    }
    return p;
}

// The origin again, picked through the Ymin box.
Placement placeYmin(state::DigitiserState &d, float x, float y)
{
    Placement p;
    // Refused when a set Ymax does not have a smaller y than the click.
    if (d.screenYmax != 0.0f && y <= d.screenYmax) {
        p.refusal = kYmaxBelowClick;
        return p;
    }
    p.tick[index(Reference::Xmin)] = true;
    d.xMinPlaced = 1;
    d.yMinPlaced = 1;
    // As in placeXmin, unset origin coordinates take the click's, but here a coordinate is written
    // only while it is still 0. The marker is drawn at the rounded read-out position.
    const float py = d.screenYmin != 0.0f ? d.screenYmin : y;
    const float px = d.screenXmin != 0.0f ? d.screenXmin : x;
    p.readout = std::array<float, 2>{px, py};
    if (d.screenXmin == 0.0f)
        d.screenXmin = whole(px);
    if (d.screenYmin == 0.0f)
        d.screenYmin = whole(py);
    p.marks.push_back(marker(whole(px), whole(py)));
    p.focus = Reference::Xmin;
    if (d.yMaxPlaced == 1)
        p.marks.push_back(kYAxis);
    if (d.screenXmax != 0.0f && d.screenXmax > px)
        d.screenXmin = whole(px);
    else if (d.screenXmin == 0.0f)
        d.screenXmin = whole(x);
    // The X axis is drawn and Ymin ticked only when both X points are placed and Ymax is not.
    if (d.xMinPlaced == 1 && d.xMaxPlaced == 1 && d.yMaxPlaced != 1) {
        p.marks.push_back(kXAxis);
        p.tick[index(Reference::Ymin)] = true;
    }
    return p;
}

Placement placeYmax(state::DigitiserState &d, float x, float y, const ReferenceTicks &ticks)
{
    Placement p;
    // Ymax must have a smaller y than a set origin and lie left of a set Xmax.
    if (d.screenYmin != 0.0f && d.screenYmin <= y) {
        p.refusal = kYminAboveClick;
        return p;
    }
    if (d.screenXmax != 0.0f && d.screenXmax <= x) {
        p.refusal = kXmaxLeftOfClick;
        return p;
    }
    d.yMaxPlaced = 1;
    // The Ymax point lies on the Y axis.
    const float px = d.screenXmin != 0.0f ? d.screenXmin : x;
    d.screenXmin = whole(px);
    d.screenYmax = whole(y);
    if (d.screenYmin != 0.0f || d.yMinPlaced == 1) {
        p.marks.push_back(kYAxis);
        if (d.screenYmin != 0.0f)
            p.tick[index(Reference::Ymin)] = true;
    }
    // With Xmax set, both axes exist, so the origin counts as placed and both of its boxes are
    // ticked.
    if (d.screenXmax != 0.0f) {
        d.yMinPlaced = 1;
        d.xMinPlaced = 1;
        p.tick[index(Reference::Ymin)] = true;
        p.tick[index(Reference::Xmin)] = true;
        p.marks.push_back(kXAxis);
    }
    p.marks.push_back(marker(d.screenXmin, d.screenYmax));
    // The origin marker is added only while the Xmax box is ticked.
    if (ticks[index(Reference::Xmax)])
        p.marks.push_back(marker(d.screenXmin, d.screenYmin));
    p.focus = Reference::Xmax;
    return p;
}

}  // namespace

int tickedCount(const ReferenceTicks &ticks)
{
    int count = 0;
    for (const bool ticked : ticks)
        count += ticked ? 1 : 0;
    return count;
}

const char *referenceTag(Reference box)
{
    switch (box) {
    case Reference::Xmin:
        return "Xmin";
    case Reference::Xmax:
        return "Xmax";
    case Reference::Ymin:
        return "Ymin";
    case Reference::Ymax:
        return "Ymax";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

bool referencePlaced(const state::DigitiserState &d, Reference box)
{
    switch (box) {
    case Reference::Xmin:
        return d.xMinPlaced == 1;
    case Reference::Xmax:
        return d.xMaxPlaced == 1;
    case Reference::Ymin:
        return d.yMinPlaced == 1;
    case Reference::Ymax:
        return d.yMaxPlaced == 1;
    }
    return false;
}

std::optional<Reference> untickReference(state::DigitiserState &d, Reference box)
{
    std::optional<Reference> alsoUnticked;
    switch (box) {
    case Reference::Xmin:
    case Reference::Ymin:
        // The origin belongs to both boxes: the Y axis keeps its x while Ymax stands on it, the X
        // axis its y while Xmax does.
        d.xMinPlaced = 0;
        d.yMinPlaced = 0;
        if (d.yMaxPlaced != 1)
            d.screenXmin = 0.0f;
        if (d.xMaxPlaced != 1)
            d.screenYmin = 0.0f;
        // Unticking either origin box unticks the other, because both stand for one point.
        alsoUnticked = box == Reference::Xmin ? Reference::Ymin : Reference::Xmin;
        break;
    case Reference::Xmax:
        // Clearing Xmax also clears the origin's y unless Xmin is placed. Clearing Ymax clears the
        // origin's x only when neither origin flag is set.
        d.xMaxPlaced = 0;
        d.screenXmax = 0.0f;
        if (d.xMinPlaced != 1)
            d.screenYmin = 0.0f;
        break;
    case Reference::Ymax:
        d.yMaxPlaced = 0;
        d.screenYmax = 0.0f;
        if (d.xMinPlaced != 1 && d.yMinPlaced != 1)
            d.screenXmin = 0.0f;
        break;
    }
    // Any pick in progress is cancelled.
    d.referencePointMode = 0;
    return alsoUnticked;
}

std::vector<Reference> tickReference(state::DigitiserState &d, Reference box,
                                     const ReferenceTicks &ticks)
{
    std::vector<Reference> untick;
    // Ticking Xmin unticks nothing. For the other boxes, an example: with Xmin ticked but
    // unplaced, ticking Ymax returns {Xmin}.
    if (box != Reference::Xmin) {
        for (int other = 0; other < kReferenceCount; ++other) {
            const auto otherBox = static_cast<Reference>(other);
            if (otherBox != box && ticks[index(otherBox)] && !referencePlaced(d, otherBox))
                untick.push_back(otherBox);
        }
    }
    // The mode is the box's position plus one (Xmin 1 through Ymax 4), the numbers placeReference
    // dispatches on. The intermediate modes are switched off so that the click picks a reference
    // point.
    d.referencePointMode = static_cast<std::int16_t>(index(box) + 1);
    d.xMidMode = 0;
    d.yMidMode = 0;
    d.referencePicking = 1;
    return untick;
}

Placement placeReference(state::DigitiserState &d, float x, float y, const ReferenceTicks &ticks)
{
    Placement p;
    switch (d.referencePointMode) {
    case 1:
        p = placeXmin(d, x, y);
        break;
    case 2:
        p = placeXmax(d, x, y, ticks);
        break;
    case 3:
        p = placeYmin(d, x, y);
        break;
    case 4:
        p = placeYmax(d, x, y, ticks);
        break;
    // For mode 0 or any other number, nothing is placed, no refusal is given and the mode stays as
    // it is.
    default:
        return p;
    }
    // Only a successful placement ends the pick. After a refusal, the next click tries the same
    // point again.
    if (p.refusal.empty()) {
        p.placed = true;
        d.referencePointMode = 0;
    }
    return p;
}

std::vector<Mark> referenceMarks(const state::DigitiserState &d, const ReferenceTicks &ticks)
{
    const bool xMin = ticks[index(Reference::Xmin)];
    const bool xMax = ticks[index(Reference::Xmax)];
    const bool yMin = ticks[index(Reference::Ymin)];
    const bool yMax = ticks[index(Reference::Ymax)];
    std::vector<Mark> marks;
    // The origin marker needs both origin boxes. The X axis needs Xmax with Xmin or Ymax, and the
    // Y axis needs Ymax with Ymin or Xmax. For example, ticking only Xmax and Ymax draws both of
    // their markers and both axes, but no origin marker.
    if (xMin && yMin)
        marks.push_back(marker(d.screenXmin, d.screenYmin));
    if (xMax)
        marks.push_back(marker(d.screenXmax, d.screenYmin));
    if (yMax)
        marks.push_back(marker(d.screenXmin, d.screenYmax));
    if ((xMin && xMax) || (xMax && yMax))
        marks.push_back(kXAxis);
    if ((yMin && yMax) || (xMax && yMax))
        marks.push_back(kYAxis);
    return marks;
}

std::optional<std::string> confirmationRefusal(int tickedCount,
                                               const std::array<std::string, 4> &valueTexts)
{
    // The checks run in order and the first failure is returned: ticks, then any empty text, then
    // X order, then Y order. Equal values are refused as well.
    if (tickedCount < kReferenceCount)
        return "X/Y の Max/Min が未確定";
    for (const std::string &text : valueTexts) {
        if (text.empty())
            return "Min,Maxの数値が未確定";
    }
    // Unlike valuesReady, this compares the texts as typed rather than the stored single-precision
    // values.
    if (data::textValue(valueTexts[1]) <= data::textValue(valueTexts[0]))
        return "Xmax <= Xmin ";
    if (data::textValue(valueTexts[3]) <= data::textValue(valueTexts[2]))
        return "Ymax <= Ymin ";
    return std::nullopt;
}

bool valuesReady(const state::DigitiserState &d, const std::array<std::string, 4> &valueTexts)
{
    for (const std::string &text : valueTexts) {
        if (text.empty())
            return false;
    }
    // The order is strict and uses the stored values: an Xmin and Xmax both stored as 0 fail, even
    // though both boxes hold text.
    return d.valueXmax > d.valueXmin && d.valueYmax > d.valueYmin;
}

bool calibrationReady(const state::DigitiserState &d, int tickedCount,
                      const std::array<std::string, 4> &valueTexts)
{
    // Ticks are checked first, so valuesReady runs only when all four boxes are ticked.
    return tickedCount == kReferenceCount && valuesReady(d, valueTexts);
}

}  // namespace core::digitiser
