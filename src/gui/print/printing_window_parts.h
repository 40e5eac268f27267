#pragma once

// What the printing window's files share: the flags of the margin boxes and the orientation's two
// names.

#include "core/print/printer.h"

#include <QString>

namespace gui::print::detail {

inline constexpr int kMarginFlag = 5;  // flags 5..8 belong to the margin boxes

// "縦" or "横" as the printer's orientation; 0 for any other text.
inline int orientationCode(const QString &text)
{
    if (text == QStringLiteral("縦"))
        return core::print::kPortrait;
    if (text == QStringLiteral("横"))
        return core::print::kLandscape;
    return 0;
}

// The name shown for an orientation: anything but landscape is "縦".
inline QString orientationName(int code)
{
    return code == core::print::kLandscape ? QStringLiteral("横") : QStringLiteral("縦");
}

}  // namespace gui::print::detail
