#pragma once

// The graph digitiser's share of the record.

#include "core/state/sizes_and_flags.h"

#include <cstdint>
#include <string>

namespace core::state {

// The graph digitiser: its picture file, the reference points that calibrate the picture's
// axes, and the capture of points. Picture coordinates are twips from the picture's top left
// corner, y growing downward; a screen field of 0 means "not placed".
// Owner: the digitiser's windows (gui/digitiser) with their rules in core/digitiser. The main
// window and the X/Y entry window write openedFromEntryWindow as they open it. Read only by the
// digitiser's windows and rules.
struct DigitiserState
{
    Flag digitiserLoaded = 0;        // the control window has been loaded in this run
    Flag openedFromEntryWindow = 0;  // opened from the X/Y entry window (else the main window)
    Flag imageLoaded = 0;            // a picture file was loaded successfully
    Flag shownOnce = 0;              // the control window was active since the last hand-over
    std::string imageFileName;       // name of the picture file shown, empty after a paste
    std::string digitiserPath;       // path in the image-open and digitiser save windows
    std::string digitiserFolder;     // folder of that path
    std::string digitiserFileName;   // file name of that path
    // Positions in twips are 32-bit: a picture wider than 2184 pixels, or a frame standing on a
    // wide screen, is past the 16-bit range.
    std::int32_t cursorX = 0;  // last pointer position over the picture, whole twips
    std::int32_t cursorY = 0;  // as cursorX
    // The same position as it stands, a real number of twips: at a zoomed view, or moved by the
    // arrow keys, the pointer lies between whole units, and the read-out converts it from here.
    double pointerX = 0.0;
    double pointerY = 0.0;        // as pointerX
    std::int32_t frameRight = 0;  // right edge (left + width) of the frame
    std::int32_t frameTop = 0;    // top of the frame

    // Reference points: picture positions and the axis values typed for them.
    float screenXmin = 0.0f;  // picture position of the X minimum's point
    float screenXmax = 0.0f;  // of the X maximum's point
    float screenYmin = 0.0f;  // of the Y minimum's point
    float screenYmax = 0.0f;  // of the Y maximum's point
    float valueXmin = 0.0f;   // axis value typed for the X minimum
    float valueXmax = 0.0f;   // for the X maximum
    float valueYmin = 0.0f;   // for the Y minimum
    float valueYmax = 0.0f;   // for the Y maximum
    float screenXmid = 0.0f;  // picture position of the X axis's intermediate point
    float screenYmid = 0.0f;  // of the Y axis's intermediate point
    float valueXmid = 0.0f;   // axis value typed for the X intermediate point
    float valueYmid = 0.0f;   // for the Y intermediate point

    // The point to convert.
    float pointX = 0.0f;  // picture position, twips
    float pointY = 0.0f;  // as pointX
    Flag pointReady = 0;  // 1 = pointX/pointY hold a position to convert

    // What the next click on the picture does, and the state of the check boxes.
    std::int16_t referencePointMode = 0;  // 0 nothing, 1 Xmin, 2 Xmax, 3 Ymin, 4 Ymax
    Flag xMinPlaced = 0;                  // 1 = the X minimum's point is placed
    Flag xMaxPlaced = 0;                  // as xMinPlaced, X maximum
    Flag yMinPlaced = 0;                  // as xMinPlaced, Y minimum
    Flag yMaxPlaced = 0;                  // as xMinPlaced, Y maximum
    std::int16_t xMinTicked = 0;          // 1 = the X minimum's box is ticked
    std::int16_t xMaxTicked = 0;          // as xMinTicked, X maximum
    std::int16_t yMinTicked = 0;          // as xMinTicked, Y minimum
    std::int16_t yMaxTicked = 0;          // as xMinTicked, Y maximum
    std::int16_t xMidTicked = 0;          // as xMinTicked, X intermediate point
    std::int16_t yMidTicked = 0;          // as xMinTicked, Y intermediate point
    std::int16_t tickedCount = 0;         // reference boxes ticked
    std::int16_t midPointMode = 0;  // 1 X intermediate point, 2 Y intermediate point, 0 neither
    Flag xMidMode = 0;              // the intermediate box of the X axis is ticked
    Flag yMidMode = 0;              // as xMidMode, Y axis
    Flag xMidActive = 0;       // intermediate correction in force (box ticked and a value typed)
    Flag yMidActive = 0;       // as xMidActive, Y axis
    Flag skipNextCapture = 0;  // 1 = the next click on the picture captures nothing

    // Calibration and capture.
    Flag calibrationConfirmed = 0;    // 1 = the reference points and values are confirmed
    Flag liveValues = 0;              // the read-out shows converted values, not picture positions
    Flag manuallyConfirmed = 0;       // confirmed by the button since the digitiser was opened
    std::int16_t hintCount = 0;       // how often the confirmation hints were shown
    std::int16_t exponentFormat = 0;  // 1 = converted values in exponent form
    Flag capturing = 0;               // 1 = clicks on the picture capture points
    std::int16_t capturedCount = 0;   // points captured
    std::string normalizedList;       // the point list as last normalised
    std::string handOverText;         // the list of the last hand-over, then "/" and CR LF
    float markerUnit = 0.0f;          // marker size, twips
    float markerArm = 0.0f;           // arm of a marker's cross, twips
    Flag referencePicking = 0;        // 1 = a reference point's box was chosen for placing
    Flag readoutTick = 0;             // alternates with each tick of the read-out timer

    bool operator==(const DigitiserState &) const = default;
};

}  // namespace core::state
