#include "gui/ui/side_window_place.h"

#include <algorithm>

namespace gui::ui {

SidePlace placeBeside(const QRect &frame, QSize side, const QRect &screen)
{
    QRect placed = frame;
    const int room = screen.right() + 1 - side.width();  // the side window's leftmost left
    if (placed.right() + 1 > room) {
        // No room on the right: the frame moves left, as far as the screen's left edge, and
        // what still does not fit is taken off the frame's width.
        placed.moveLeft(std::max(screen.left(), room - placed.width()));
        if (placed.right() + 1 > room)
            placed.setRight(std::max(placed.left(), room) - 1);
    }
    // The side window is kept on the screen vertically; it stands beside the frame, so moving
    // it up or down covers nothing.
    const int top = std::clamp(placed.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - side.height()));
    return {placed, QPoint(placed.right() + 1, top)};
}

}  // namespace gui::ui
