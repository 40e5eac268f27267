#pragma once

// Control names as the windows give them. An element of a control array is named with its
// index in parentheses: "Check1(3)", "Text1(42)".

#include <QString>

namespace gui::ui {

inline QString elementName(const QString &arrayName, int index)
{
    return QStringLiteral("%1(%2)").arg(arrayName).arg(index);
}

}  // namespace gui::ui
