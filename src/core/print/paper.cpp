/*
 * Looks paper names and sizes up in a single fixed table of five sheets, matched by code or by
 * exact name, with A4 as the fallback for measuring.
 */
#include "core/print/paper.h"

#include "core/print/printer.h"

#include <utility>

namespace core::print {

namespace {

struct Paper
{
    int code;
    const char *name;
    double width;  // portrait, mm
    double height;
};

// Sizes are held in portrait; paperMillimetres swaps them for the other orientation.
constexpr Paper kPapers[] = {
    {kPaperA3, "A3", 297, 420}, {kPaperA4, "A4", 210, 297}, {kPaperA5, "A5", 148, 210},
    {kPaperB4, "B4", 250, 353}, {kPaperB5, "B5", 182, 257},
};

const Paper *byCode(int code)
{
    for (const Paper &paper : kPapers) {
        if (paper.code == code)
            return &paper;
    }
    return nullptr;
}

}  // namespace

std::string paperName(int code)
{
    const Paper *paper = byCode(code);
    // An unknown code's name is not in the table, so paperCode gives nothing for it.
    return paper ? paper->name : "Unkown";
}

std::optional<int> paperCode(std::string_view name)
{
    for (const Paper &paper : kPapers) {
        if (name == paper.name)
            return paper.code;
    }
    return std::nullopt;
}

PaperMillimetres paperMillimetres(int code, int orientation)
{
    const Paper *paper = byCode(code);
    if (!paper)
        paper = byCode(kPaperA4);
    PaperMillimetres size{paper->width, paper->height};
    // Any orientation other than kPortrait swaps the sides, not only kLandscape, so A4 turned
    // becomes 297 × 210.
    if (orientation != kPortrait)
        std::swap(size.width, size.height);
    return size;
}

}  // namespace core::print
