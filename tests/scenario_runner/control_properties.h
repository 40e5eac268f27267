#pragma once

// What a scenario can read off a window or a control, as text: its text or caption, whether it
// is visible, enabled or ticked, its colour, place and size in twips, its font, and the items of
// lists and combo boxes. Comparison follows the kind of property: switches as yes/no, colours
// as colours whichever way they are written, everything else as exact text.

#include "problem.h"

#include <QColor>

#include <optional>

class QWidget;

namespace scenario {

// Compares `property` of `widget` (named `subject` in messages) with `expected`; `item` is the
// N of "item N".
Outcome compareProperty(QWidget *widget, const QString &subject, const QString &property, int item,
                        const QString &expected);

bool isKnownProperty(const QString &property);

// A colour as a scenario writes it: a palette number 0..15, &H00BBGGRR&, #rrggbb or a name.
std::optional<QColor> parseColour(const QString &text);
// A colour as a scenario writes it: its palette number when it is one, else #rrggbb.
QString showColour(const QColor &colour);

}  // namespace scenario
