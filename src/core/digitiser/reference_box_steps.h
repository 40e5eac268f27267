#pragma once

// What the user's hand on a reference box does, on top of the point rules of reference_points.h:
// ticking, unticking or leaving a box, the redraw of the marks, the confirm button after a click,
// and starting the points afresh. The window reads its boxes into ReferenceTicks, runs the step
// and shows what it returns.

#include "core/digitiser/reference_points.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core::digitiser {

// The size of the reference and intermediate markers, twips.
inline constexpr float kMarkerUnit = 240.0f;

// Sets markerUnit and markerArm, the size markers are drawn with.
void setMarkerSize(state::DigitiserState &digitiser);

struct ReferenceClick
{
    std::vector<Reference> untick;  // boxes unticked with it
    // Ticked: the next click on the picture picks the point; the picture shows the cross
    // pointer and this tag beside it.
    std::optional<std::string> pickTag;
    // Unticked: the intermediate boxes are unticked and disabled, the tag hidden and the
    // reference marks drawn again on the clean picture.
    bool cleared = false;
};

// A click on the box; `ticks` are the boxes as they stand after it.
ReferenceClick clickReference(state::DigitiserState &digitiser, Reference box, bool ticked,
                              const ReferenceTicks &ticks);

// The confirm button after a click on a box, asked once the click has been shown. Xmin leaves
// it as it stands (nothing), and an enabled button stays so; Ymin enables it when the four boxes
// are ticked but the values are not ready, Xmax and Ymax whenever the calibration is not ready.
std::optional<bool> confirmAfterClick(const state::DigitiserState &digitiser, Reference box,
                                      bool confirmEnabled, const ReferenceTicks &ticks,
                                      const std::array<std::string, 4> &valueTexts);

// Leaving a ticked box whose point has not been placed unticks it, as a click would.
bool untickOnLeaving(const state::DigitiserState &digitiser, Reference box, bool ticked);

// Forgets the four points (positions, placed flags, the point being picked). The window unticks
// the four boxes and restores the clean picture.
void clearReferences(state::DigitiserState &digitiser);

// A clean redraw: records the ticks (xMinTicked ...), sets the marker size and returns the marks
// of the ticked boxes, drawn on the clean picture.
std::vector<Mark> redrawReferences(state::DigitiserState &digitiser, const ReferenceTicks &ticks);

// A double click on the picture starts the points afresh (clearReferences), unless the
// calibration is confirmed or all four boxes are ticked.
bool doubleClickClearsReferences(const state::DigitiserState &digitiser,
                                 const ReferenceTicks &ticks);

}  // namespace core::digitiser
