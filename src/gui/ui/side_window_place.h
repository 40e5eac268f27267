#pragma once

// Where a narrow side window stands beside a main frame (the digitiser's control window beside
// its picture frame): at the frame's right edge, tops aligned, and never over the frame. When the
// screen has no room to the right, the frame moves left; when even that is not enough, the frame
// is made narrower, so that the side window covers nothing of what the frame shows. A pure rule
// on rectangles (outer frames, with their title bars), tested without windows.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace gui::ui {

struct SidePlace
{
    QRect frame;  // the frame's outer rectangle, moved or narrowed when needed
    QPoint side;  // the side window's outer top left
};

// `frame` and the side window's outer `side` size on the screen's `screen` (available) area.
SidePlace placeBeside(const QRect &frame, QSize side, const QRect &screen);

}  // namespace gui::ui
