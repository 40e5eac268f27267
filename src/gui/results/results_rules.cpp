/*
 * Small helpers for the results window: where "back" leads, the label texts for the chosen
 * equation, and scale factors from twip sizes measured against 12090 by 9015.
 */
#include "gui/results/results_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gui::results {

gui::Form backTarget(int returnWindow)
{
    const std::optional<gui::Form> form = gui::formOfReturnNumber(returnWindow);
    // An unknown return number gives nullopt, which equals neither form, so it falls through to
    // XyEntry.
    if (form == gui::Form::Main || form == gui::Form::XyzEntry)
        return *form;
    return gui::Form::XyEntry;
}

QString selectLabelText(int equationNo)
{
    if (equationNo == 0)
        return QStringLiteral("Select EQ =ﾅｼ ");
    return QStringLiteral("Select EQ = %1").arg(equationNo);
}

QString chosenText(int equationNo, bool xyzMode)
{
    return QStringLiteral("方程式 %1").arg(equationNo) +
           (xyzMode ? QStringLiteral("が選択(描画不可）") : QStringLiteral("が選択されました。"));
}

double widthScaleOf(int widthTwips)
{
    return widthTwips / 12090.0;
}

double heightScaleOf(int heightTwips)
{
    return heightTwips / 9015.0;
}

int promptLeft(int widthTwips)
{
    double scale = widthScaleOf(widthTwips);
    // A scale below 0.1 is treated as 1.0, so the prompt keeps its full offset.
    if (scale < 0.1)
        scale = 1.0;
    // Example: a width of 6045 gives scale 0.5, and 8600 × 0.354 rounds to 3041.
    return static_cast<int>(std::lround(8600.0 * std::pow(scale, 1.5)));
}

int hintHeight(int designedHeight, double heightScale)
{
    // Only a window below full size shrinks the hint: a designed height of 1000 at scale 0.5
    // becomes 812.
    if (heightScale >= 1.0 || heightScale <= 0.0)
        return designedHeight;
    return static_cast<int>(designedHeight * std::pow(heightScale, 0.3));
}

}  // namespace gui::results
