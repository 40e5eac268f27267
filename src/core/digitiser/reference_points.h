#pragma once

// The four reference points of the calibration (Xmin, Xmax, Ymin, Ymax) as plain rules over the
// digitiser's state: what ticking and unticking their check boxes does, and where a click on the
// picture places the point being picked. Xmin and Ymin share one point, the origin: the Y axis
// runs through x = screenXmin, the X axis through y = screenYmin. The window applies the
// outcome to its check boxes and draws the marks on the picture.

#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core::digitiser {

// The reference check boxes, in the window's order (Check1..Check4).
enum class Reference
{
    Xmin,
    Xmax,
    Ymin,
    Ymax,
};
inline constexpr int kReferenceCount = 4;

using ReferenceTicks = std::array<bool, kReferenceCount>;

inline std::size_t index(Reference box)
{
    return static_cast<std::size_t>(box);
}

int tickedCount(const ReferenceTicks &ticks);

// The cursor tag while the point is picked: "Xmin", "Xmax", "Ymin", "Ymax".
const char *referenceTag(Reference box);

// Whether the box's point has been placed by a click on the picture.
bool referencePlaced(const state::DigitiserState &digitiser, Reference box);

// Unticking a box clears its point and flags. Returns the box unticked with it (the origin's
// other box), if any.
std::optional<Reference> untickReference(state::DigitiserState &digitiser, Reference box);

// Ticking a box makes the next click place its point (`referencePointMode`). Returns the boxes
// to untick first: for Xmax, Ymin and Ymax every other ticked box whose point is not placed.
std::vector<Reference> tickReference(state::DigitiserState &digitiser, Reference box,
                                     const ReferenceTicks &ticks);

// Something drawn on the picture in the reference colour.
struct Mark
{
    enum class Kind
    {
        Marker,  // circle and cross at (x1, y1)
        XAxis,   // (screenXmin, screenYmin) to (screenXmax, screenYmin)
        YAxis,   // (screenXmin, screenYmin) to (screenXmin, screenYmax)
    };
    Kind kind;
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Mark &) const = default;
};

struct Placement
{
    std::string refusal;                // not empty: nothing was placed, the message says why
    bool placed = false;                // a point was placed (a mode of 0 places nothing)
    ReferenceTicks tick{};              // boxes the placement ticks
    std::vector<Mark> marks;            // drawn in this order
    Reference focus = Reference::Xmin;  // the value box that takes the focus
    std::optional<std::array<float, 2>> readout;  // the read-out shows this position
};

// A click at (x, y) while `referencePointMode` picks a point. `ticks` are the boxes as they
// stand. On success the screen fields and placed-flags are updated and the mode returns to 0;
// a refusal changes nothing.
Placement placeReference(state::DigitiserState &digitiser, float x, float y,
                         const ReferenceTicks &ticks);

// The reference marks of a clean redraw for the ticked boxes.
std::vector<Mark> referenceMarks(const state::DigitiserState &digitiser,
                                 const ReferenceTicks &ticks);

// "1.基本座標の確定": the message that refuses the confirmation, or nothing when the four
// boxes are ticked and the values typed are in order. `valueTexts` are the Xmin, Xmax, Ymin and
// Ymax value boxes.
std::optional<std::string> confirmationRefusal(int tickedCount,
                                               const std::array<std::string, 4> &valueTexts);

// Four values typed, and the stored values in order (Xmin < Xmax, Ymin < Ymax).
bool valuesReady(const state::DigitiserState &digitiser,
                 const std::array<std::string, 4> &valueTexts);

// The read-out timer's test for calibrating by itself: four boxes ticked and the values ready.
bool calibrationReady(const state::DigitiserState &digitiser, int tickedCount,
                      const std::array<std::string, 4> &valueTexts);

}  // namespace core::digitiser
