/*
 * Rule functions behind the printing window, with no widgets. They turn the print source and
 * summary flag into heading texts and file-kind names, parse typed widths and margins, and format
 * the size and settings texts. They also place the error mark and build the presets. None of them
 * changes shared state: the window calls them and applies their results to its controls and
 * printer.
 */
#include "gui/print/printing_rules.h"

#include "core/data/number_text.h"
#include "core/state/print_settings.h"

#include <algorithm>
#include <cmath>

namespace gui::print {

// The chosen block is tested first. Any source other than the listing then counts as the graph.
// Only for the listing does summaryOnly matter, and only the value 1 selects the summary.
QString modeText(int printSource, int summaryOnly)
{
    if (printSource == core::state::kPrintChosenBlock)
        return QStringLiteral("選択方程式出力");
    if (printSource != core::state::kPrintListing)
        return QStringLiteral("グラフ出力");
    return summaryOnly == 1 ? QStringLiteral("サマリー出力") : QStringLiteral("全方程式出力");
}

// Tests the cases in the same order as modeText, so the kind in the file name always matches the
// heading.
QString printKindName(int printSource, int summaryOnly)
{
    if (printSource == core::state::kPrintChosenBlock)
        return QStringLiteral("block");
    if (printSource != core::state::kPrintListing)
        return QStringLiteral("graph");
    return summaryOnly == 1 ? QStringLiteral("summary") : QStringLiteral("listing");
}

std::optional<int> integer16(const std::string &text)
{
    const std::optional<float> value = core::data::convertsToSingle(text);
    if (!value)
        return std::nullopt;
    // nearbyint follows the current rounding mode, which is half to even by default: "2.5" gives 2
    // and "3.5" gives 4.
    const double rounded = std::nearbyint(static_cast<double>(*value));
    // The bounds are checked after rounding, so 32767.4 passes as 32767, while 32767.6 rounds to
    // 32768 and is refused.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString sizeItemText(int points)
{
    // A field width of 3 pads on the left with spaces: 9 gives "  9 ﾎﾟｲﾝﾄ" and 18 gives " 18
    // ﾎﾟｲﾝﾄ".
    return QStringLiteral("%1 ﾎﾟｲﾝﾄ").arg(points, 3);
}

QString sizeBoxText(int points)
{
    // A width of 2 gives " 9 ﾎﾟｲﾝﾄ" for 9 and "18 ﾎﾟｲﾝﾄ" for 18.
    return QStringLiteral("%1 ﾎﾟｲﾝﾄ").arg(points, 2);
}

bool paperTextPasses(const QString &text)
{
    // The match is exact and case-sensitive: "a4" or "A4 " does not pass.
    static const QStringList passing{"A3", "A4", "B4", "B5", "A5", "B6", "C6"};
    return passing.contains(text);
}

QStringList settingsLines(const QString &paperSizeText, const QString &orientationText,
                          double fontSize)
{
    // Starts as unknown, so any text other than exactly these two shows "不明".
    QString orientation = QStringLiteral("用紙方向： 不明");
    if (orientationText == QStringLiteral("縦"))
        orientation = QStringLiteral("用紙方向： 縦");
    else if (orientationText == QStringLiteral("横"))
        orientation = QStringLiteral("用紙方向： 横");
    // lround rounds halves away from zero, so a printer font size of 10.5 is listed as 11.
    return {QStringLiteral("現在のプリンタ設定："), QStringLiteral("用紙ｻｲｽﾞ：") + paperSizeText,
            orientation,
            QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ：") +
                QString::number(static_cast<int>(std::lround(fontSize)))};
}

MarkPlace errorMarkPlace(int flag)
{
    // Flags 5 and 8 share one place, and 6 and 7 share another. Any flag outside 1..8, 0 included,
    // gives the buttons' place.
    switch (flag) {
    case 1:
        return {4020, 4470};
    case 2:
        return {4380, 4470};
    case 3:
        return {4695, 4470};
    case 4:
        return {4950, 4470};
    case 5:  // top margin
    case 8:  // right margin
        return {2880, 1935};
    case 6:  // left margin
    case 7:  // bottom margin
        return {3945, 210};
    default:
        return {5295, 4470};
    }
}

Preset standardWidthsPreset()
{
    // Only the widths are set. The margins stay null and the paper, orientation and size stay 0,
    // so applyPreset leaves those controls alone.
    Preset preset;
    const int widths[4] = {8, 4, 2, 4};
    std::copy(std::begin(widths), std::end(widths), preset.lineWidths);
    return preset;
}

Preset a4Preset()
{
    Preset preset;
    // The orientation stays 0: applyPreset keeps the orientation text already chosen and sends it
    // again with the new paper.
    for (auto &margin : preset.margins)
        margin = "5";
    preset.paperCode = 9;
    preset.sizePosition = 6;
    return preset;
}

Preset postcardPreset()
{
    Preset preset;
    const char *margins[4] = {"5", "10", "290", "300"};
    std::copy(std::begin(margins), std::end(margins), preset.margins);
    preset.paperCode = 13;
    preset.orientation = 1;
    preset.sizePosition = 3;
    return preset;
}

bool asksBeforePrinting(int pageCount)
{
    // The comparison is strict: exactly 100 pages print without asking, while 101 asks first.
    return pageCount > kAskAbovePages;
}

QString pageCountQuestion(int pageCount)
{
    return QStringLiteral("印刷は %1 ページになります。\n印刷しますか？").arg(pageCount);
}

QString printProgressText(int printed, int pageCount)
{
    return QStringLiteral("印刷中： %1 / %2 ページ").arg(printed).arg(pageCount);
}

QString printCancelledText()
{
    return QStringLiteral("印刷を中止しました");
}

}  // namespace gui::print
