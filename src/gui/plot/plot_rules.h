#pragma once

// The plot window's rules that need no widget: the extension buttons and their guards, typed
// extensions, the equation box, the result excerpt, the mouse read-out and the near-point tag,
// the leaving commands' resets and the sizes that follow the window.

#include "core/engine/prediction.h"
#include "core/state/app_state.h"

#include <optional>
#include <string>
#include <vector>

namespace gui::plot {

// The window's design size (twips) that the ratios are taken against.
inline constexpr int kDesignWidth = 12015;
inline constexpr int kDesignHeight = 9045;
// The smallest size the window accepts.
inline constexpr int kLeastWidth = 9360;
inline constexpr int kLeastHeight = 6795;

// A number's standard decimal text in single precision (generalTextOfSingle): the shortest
// digits that read back as the same single value, plain for magnitudes from 1E-5 up to below
// 1E+7, else with an exponent ("1.2345678E+07", "2E-06"). A blank stands before a non-negative
// value, as the program's Str writes it.
std::string standardText(float value);

// The same for a value of the data table (double precision: plain from 1E-5 up to below 1E+15).
std::string standardText(double value);

// A coordinate as the read-out boxes show it: " 1.234E+02", "-5.000E-02". Zero reads
// " 0.000E+00".
std::string formatReadout(float value);

// A value with "#0.00": "-1.50", "0.00", "100.00".
std::string extensionText(float value);

// The X range end that a standard end and an extension give: on a logarithmic X axis
// (axisFlags(4) set) end × e^(0.11513 × extension), else end + extension × extensionUnit.
float extendedEnd(const core::state::AppState &state, float base, float extension);

// The four extension buttons.
enum class ExtensionButton
{
    LowerOut,  // "下挿＋"
    LowerIn,   // "下挿－"
    UpperIn,   // "上挿－"
    UpperOut,  // "上挿＋"
};

// A press of an extension button: the guard of "下挿－" and "上挿－" (a range left with no data,
// too few data or narrower than 2 % of its right end refuses the press), then the half step or,
// after a typed value, the typed value unchanged; a value within 1E-7 of 0 becomes 0. False when
// the press was refused and nothing changed. xValue is refreshed from the table for the guards.
bool pressExtension(core::state::AppState &state, ExtensionButton button);

// A text as a whole number of the 16-bit range, rounded (half to even) from any number text;
// nothing for a text that is no number or lies outside the range.
std::optional<int> wholeNumber(const std::string &text);

// The key check of an extension box: its text is a whole number as above.
bool isWholeNumberText(const std::string &text);

// What Enter in an extension box did.
struct TypedExtension
{
    std::string message;   // empty, or the message for the error box
    int messageTop = 540;  // where the error box stands (twips)
    std::string boxText;   // the edited box's text afterwards
    bool redraw = false;   // the range changed: draw again
};

// Enter in the lower (upper = false) or upper extension box, given both boxes' texts: the
// 100-step limits with their messages, then the range the texts give must have a positive width
// ("MAXとMINが逆転します。" otherwise, the box showing its old value again).
TypedExtension enterExtension(core::state::AppState &state, bool upper,
                              const std::string &lowerText, const std::string &upperText);

// Leaving an extension box: a number becomes the extension and marks it typed (no redraw);
// anything else gives the box text "0.00" and changes nothing. Returns the box's text.
std::string leaveExtension(core::state::AppState &state, bool upper, const std::string &text);

// "Eq No. = " and the equation number right-aligned in two characters.
std::string equationItemText(int equationNo);

// The number a text of the equation box names: the value of the four characters after "=".
int equationOfItemText(const std::string &text);

// Enter typed into the equation box. With "=" in the text, its number; otherwise only digits and
// blanks, a number from 0 to fitCount, shown as "Eq No. =  n"; anything else returns the box to
// `savedText` and chooses nothing.
struct EquationEntry
{
    std::string text;           // the box's text afterwards
    std::optional<int> chosen;  // the equation to draw, when one was chosen
};
EquationEntry enterEquation(const std::string &text, int fitCount, const std::string &savedText);

// "＋" (step +1) and "－" (step -1): the equation of the next or previous slot, wrapping round;
// a number with no slot gives the first slot ("＋") or the last ("－"). 0 without slots.
int stepEquation(const core::state::FitResult &fits, int current, int step);

// The grade text of the equation's first slot, or empty.
std::string gradeOf(const core::state::FitResult &fits, int equationNo);

// The equation's part of the report: from its block header (">> n" or ">>  n") up to and
// including the next line with "Dev2=" or "-----", then "    Gr=" and the grade.
std::vector<std::string> resultExcerpt(const core::state::ResultListing &listing,
                                       const core::state::FitResult &fits, int equationNo);

// The data value at a point of the graph (plot units, y below the X axis positive), by the axes
// last drawn.
float dataX(const core::state::AppState &state, double x);
float dataY(const core::state::AppState &state, double y);

// "X=" read-out "   Y=" read-out.
std::string readoutText(float x, float y);

// The band's read-out: "X=2.5  Ŷ=8.02 [7.95, 8.09]", the equation's value at X with its 95 %
// interval of the mean. The three values show as many decimals as give the interval's width two
// significant digits, so that its ends differ from Ŷ; very large or small values, and a value
// without an interval, show six significant digits. "Ŷ=－" where the equation has no value.
std::string bandReadoutText(const core::engine::Prediction &prediction);

// The tag of the last data row near the value (X, Y): within 1/200 of the X and Y ranges drawn.
// The row's X and Y in their standard text, joined by ", ". Empty when no row is near.
std::string nearPointTag(const core::state::AppState &state, float x, float y);

// The hint of "グラフ出力": what the printer will draw.
std::string printHintText(int plotStyle);

// What every way out of the window resets ("戻る", "計算結果画面", "X/Y入力画面"): both
// extensions, the X range back to the standard range, yAxisFromObserved, the chosen equation,
// and returnWindow back to where it was when the results window's "グラフ描画" opened the plot.
void resetOnLeaving(core::state::AppState &state);

// The window's size for a hard copy by the stored paper size code (twips): height, width.
struct PaperWindowSize
{
    double height;
    double width;
};
PaperWindowSize hardCopyWindowSize(int paperSizeCode);

}  // namespace gui::plot
