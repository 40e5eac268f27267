#pragma once

// What a scenario can read off a window or a control, as text: its text or caption, whether it
// is visible, enabled or ticked, its colour, place and size in twips, its font, and the items of
// lists and combo boxes. Comparison follows the kind of property: switches as yes/no, colours
// as colours whichever way they are written, everything else as exact text.

#include "problem.h"

class QWidget;

namespace scenario {

// Compares `property` of `widget` (named `subject` in messages) with `expected`; `item` is the
// N of "item N".
Outcome compareProperty(QWidget *widget, const QString &subject, const QString &property, int item,
                        const QString &expected);

bool isKnownProperty(const QString &property);

}  // namespace scenario
