#pragma once

// The printing window's rules without its widgets: what its texts say, which typed texts it
// takes, where its "ﾃﾞｰﾀ不適" mark stands and what the presets set.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace gui::print {

// What will be printed, as the window's heading says it.
QString modeText(int printSource, int summaryOnly);

// The name a printout's PDF file carries for its kind.
QString printKindName(int printSource, int summaryOnly);

// A typed width or margin as a 16-bit integer, rounded as the window's conversion rounds (half
// to even); nothing for a text that is not one number or lies outside -32768..32767.
std::optional<int> integer16(const std::string &text);

// The size list's items ("  9 ﾎﾟｲﾝﾄ") and the size box's text (" 9 ﾎﾟｲﾝﾄ"), sizes 4 to 18.
inline constexpr int kSmallestSize = 4;
inline constexpr int kSizeCount = 15;
QString sizeItemText(int points);
QString sizeBoxText(int points);

// While a paper name is typed these pass (B6 and C6 among them); leaving the box takes only the
// five sizes the printer is given.
bool paperTextPasses(const QString &text);

// The settings list: heading, paper, orientation ("縦", "横", or anything else: "不明") and
// the printer's font size as a whole number.
QStringList settingsLines(const QString &paperSizeText, const QString &orientationText,
                          double fontSize);

// Where the "ﾃﾞｰﾀ不適" mark stands (twips): beside input box `flag` (1..4 width boxes, 5..8
// margin boxes top, left, bottom, right), or beside the buttons when printing or leaving is
// refused (flag 0).
struct MarkPlace
{
    int top = 0;
    int left = 0;
};
MarkPlace errorMarkPlace(int flag);

// A long text printout. Up to kAskAbovePages pages a printout goes out at once, as it always
// has: an ordinary one stays well below (a summary takes a page or two, the whole listing of a
// 100-row table on A4 at 9 points 67 pages). Above it the page count is asked about
// first, since such a printout comes only from a long table or from settings that make a page
// of every line (the postcard margins on text), and the pages are then printed kPagesPerStep at
// a time, one step every kStepMilliseconds, with their progress shown and a way to stop.
inline constexpr int kAskAbovePages = 100;
inline constexpr int kPagesPerStep = 10;
inline constexpr int kStepMilliseconds = 10;
bool asksBeforePrinting(int pageCount);
QString pageCountQuestion(int pageCount);  // "印刷は 631 ページになります。..."
QString printProgressText(int printed, int pageCount);  // "印刷中： 20 / 631 ページ"
QString printCancelledText();

// What a preset of the graph mode sets; an empty margin or a size position of 0 leaves it.
struct Preset
{
    int lineWidths[4] = {0, 0, 0, 0};  // 0: unchanged
    const char *margins[4] = {nullptr, nullptr, nullptr, nullptr};
    int paperCode = 0;
    int orientation = 0;
    int sizePosition = 0;  // 1-based
};
Preset standardWidthsPreset();  // "標準にReset"
Preset a4Preset();              // "A4 標準"
Preset postcardPreset();        // "ハガキサイズ"

}  // namespace gui::print
