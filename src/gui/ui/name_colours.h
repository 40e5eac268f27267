#pragma once

// The colours of the main window's drive and file-name boxes, which say what their names are:
// the rules of the main window, the entry windows and the file windows choose them.

namespace gui::ui {

// What the colour of a name box says about its name.
enum class NameColour
{
    Plain,      // black: a name typed or shown
    TableData,  // light magenta: the name of the data in the table
    Unsaved,    // dark red: data pasted or handed over by the digitiser, not saved yet
};

// The standard palette number of the colour: 0, 13 or 4.
int paletteNumber(NameColour colour);

struct NameBoxColours
{
    NameColour folder = NameColour::Plain;
    NameColour file = NameColour::Plain;
};

}  // namespace gui::ui
