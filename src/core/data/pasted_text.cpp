#include "core/data/pasted_text.h"

namespace core::data {

PastedRows parsePastedText(std::string_view text, std::size_t rowLimit)
{
    PastedRows result;
    std::string marked(text);
    marked += '/';
    for (std::string_view line : splitLines(marked)) {
        if (line.size() <= 1)
            break;
        const bool last = line.back() == '/';
        if (last)
            line.remove_suffix(1);
        if (result.rows.size() == rowLimit) {
            result.tooManyRows = true;
            break;
        }
        result.rows.push_back(splitDataLine(line));
        if (last)
            break;
    }
    return result;
}

std::string tooManyRowsMessage(std::size_t rowLimit)
{
    return "ﾃﾞｰﾀ数が多過ぎます（" + std::to_string(rowLimit) + "組まで）";
}

}  // namespace core::data
