/*
 * Maps each name-box colour to its standard palette number; a value outside the switch falls back
 * to 0, plain black.
 */
#include "gui/ui/name_colours.h"

namespace gui::ui {

int paletteNumber(NameColour colour)
{
    switch (colour) {
    case NameColour::Plain:
        return 0;
    case NameColour::TableData:
        return 13;
    case NameColour::Unsaved:
        return 4;
    }
    return 0;
}

}  // namespace gui::ui
