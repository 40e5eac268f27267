#include "core/data/pasted_text.h"

namespace core::data {

PastedRows parsePastedText(std::string_view text, std::size_t rowLimit)
{
    PastedRows result;
    // The text is read as if "/" followed it: its last line is then marked as the last, and the
    // "/" after a final line end makes a line of one character, which ends the reading.
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        std::string_view line = text.substr(start, end - start);
        bool last = end == text.size();
        if (last) {
            if (line.empty())
                break;  // the "/" alone
        } else {
            if (line.size() <= 1)
                break;
            last = line.back() == '/';
            if (last)
                line.remove_suffix(1);
        }
        if (line.size() > kLongestLine) {
            result.lineTooLong = true;
            break;
        }
        if (result.rows.size() == rowLimit) {
            result.tooManyRows = true;
            break;
        }
        result.rows.push_back(splitDataLine(line));
        if (last)
            break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return result;
}

std::size_t pastedTextNeeded(std::size_t rowLimit)
{
    return (rowLimit + 3) * (kLongestLine + 2);
}

std::string tooManyRowsMessage(std::size_t rowLimit)
{
    return "ﾃﾞｰﾀ数が多過ぎます（" + std::to_string(rowLimit) + "組まで）";
}

std::string lineTooLongMessage()
{
    return "ﾃﾞｰﾀとして長過ぎる行があります";
}

}  // namespace core::data
