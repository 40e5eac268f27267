#pragma once

// What the soak types and puts on the clipboard: numbers in every spelling (signs, exponents,
// the D exponent, full-width digits, out of range), rows of numbers as a spreadsheet copies
// them, letters, Japanese, garbage, and very long texts of more than ten thousand characters.
// No text holds a slash or a backslash: a typed folder or file name then never leads out of the
// soak's home folder (the soak works in that folder, so a bare name stays inside it). Names of
// the files placed in the home folder, full paths included, come from the soak itself.

#include "soak_dice.h"

#include <QString>

namespace soak {

// A text typed key by key into a box: a number, a few values with Return after each, letters,
// Japanese, digits or garbage; never long (a text box lays out its whole text after each key).
QString typedText(Dice &dice);

// A text an input method hands over at once: a very long text, Japanese or a number.
QString committedText(Dice &dice);

// A text for the clipboard: rows of numbers (comma, TAB or blank between them, sometimes more
// rows than a window holds), garbage, Japanese or a very long text.
QString clipboardText(Dice &dice);

// A plain number that every number box takes: "12", "0.5", "250".
QString plainNumber(Dice &dice);

// A number as a user may write it: "12", "-1.5E+03", "2.5d-7", ".5", "１２", "1E999".
QString numberText(Dice &dice);

}  // namespace soak
