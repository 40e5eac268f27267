/*
 * Text rules for the result save window. Each function works only from its arguments: the name
 * refusal, the extension and first-line tests, and the texts of the preview and the confirmation.
 */
#include "gui/results/result_save_rules.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "core/data/text_encoding.h"

namespace gui::results {

std::optional<std::string> resultNameRefusal(const std::string &name)
{
    // Example: "a.b" has a dot but only three characters, so it is refused; "ab.c" passes.
    if (core::data::fileNamePart(name).find('.') == std::string_view::npos ||
        core::data::characterCount(name) < 4)
        return std::string("ﾌｧｲﾙ名が不適当");
    return std::nullopt;
}

bool isOverwritableResultFile(std::string_view path)
{
    return core::data::hasDataOrTextExtension(path);
}

bool isDataLikeFirstLine(std::string_view line)
{
    constexpr std::string_view kAllowed = "0123456789<>-+., EDed\t\r\n";
    // An empty line passes too, because it holds no character outside the allowed set.
    return line.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::string previewText(const std::optional<std::vector<std::string>> &lines)
{
    std::string text = "File View:\nﾌｧｲﾙ内容：\n";
    // When a file has more than ten lines, only the first ten are shown.
    if (!lines || lines->size() < kPreviewLines)
        return text + "<表示内容なし>\n";
    for (std::size_t i = 0; i < kPreviewLines; ++i)
        text += (*lines)[i] + "\n";
    return text + "\n";
}

std::string confirmationText(ExistingFile kind, const std::string &firstLine)
{
    switch (kind) {
    case ExistingFile::None:
        return "新規ﾌｧｲﾙです。\n保存ﾌｧｲﾙ名はこれでＯＫ？";
    case ExistingFile::DataLike:
        return "ﾌｧｲﾙ内容：<第1ﾚｺｰﾄﾞ表示>\n\n" + firstLine + "\n\n";
    case ExistingFile::Other:
        return "File View:\n　ﾌｧｲﾙ内容：\n\n" + firstLine + "\n\n";
    }
    // Reached only by a value outside the three enumerators; it gives an empty text.
    return {};
}

}  // namespace gui::results
