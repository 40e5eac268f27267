#include "core/digitiser/point_list.h"

#include "core/data/number_text.h"

#include <vector>

namespace core::digitiser {

namespace {

// Calls `line` for each line of the walk; stops early when it returns false.
template <class Visit> void walkLines(std::string_view text, Visit line)
{
    std::size_t start = 0;
    for (int walked = 0; walked < kMaxListLines && start < text.size(); ++walked) {
        std::size_t end = text.find("\r\n", start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 2;
        if (end == std::string_view::npos)
            end = text.size();
        if (!line(text.substr(start, end - start)))
            return;
        start = next;
        if (text.find(',', start) == std::string_view::npos)
            return;
    }
}

}  // namespace

NormalisedList normaliseList(std::string_view text)
{
    std::vector<std::string_view> kept;
    walkLines(text, [&kept](std::string_view line) {
        if (!line.empty())
            kept.push_back(line);
        return true;
    });
    // A walk cut short by the line limit may have kept lines without a point only because a
    // comma comes after the limit. The list shown must normalise to itself, so they go, as they
    // would on the next walk; the first line stays as the walk always keeps it.
    while (kept.size() > 1 && kept.back().find(',') == std::string_view::npos)
        kept.pop_back();
    NormalisedList list;
    for (const std::string_view line : kept) {
        list.text.append(line);
        list.text += "\r\n";
        ++list.lines;
    }
    return list;
}

bool listIsValid(std::string_view text)
{
    bool valid = true;
    walkLines(text, [&valid](std::string_view line) {
        valid = line.empty() || line.find(',') != std::string_view::npos;
        return valid;
    });
    return valid;
}

std::optional<int> lineNotOnePoint(std::string_view text)
{
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ++number;
        start = end + 1;
        if (data::trimBlanks(line).empty())
            continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos ||
            line.find(',', comma + 1) != std::string_view::npos ||
            !data::convertsToSingle(line.substr(0, comma)) ||
            !data::convertsToSingle(line.substr(comma + 1)))
            return number;
    }
    return std::nullopt;
}

std::string notOnePointMessage(int line)
{
    return std::to_string(line) + "行目のﾃﾞｰﾀが不正です";
}

std::string listLine(std::string_view xText, std::string_view yText)
{
    std::string line(xText);
    line += ',';
    line.append(yText);
    line += "\r\n";
    return line;
}

std::string listFileText(std::string_view list)
{
    if (list.ends_with("\r\n"))
        list.remove_suffix(2);
    std::string text(list);
    text += "\r\n";
    return text;
}

}  // namespace core::digitiser
