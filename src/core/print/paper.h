#pragma once

// The paper sizes the printing window offers, by the printer's codes.

#include <optional>
#include <string>
#include <string_view>

namespace core::print {

inline constexpr int kPaperA3 = 8;
inline constexpr int kPaperA4 = 9;
inline constexpr int kPaperA5 = 11;
inline constexpr int kPaperB4 = 12;
inline constexpr int kPaperB5 = 13;

// "A3", "A4", "A5", "B4", "B5"; any other code "Unkown" (as the settings list writes it).
std::string paperName(int code);

// The code of one of the five names, exactly as written; nothing for any other text.
std::optional<int> paperCode(std::string_view name);

// Width and height of the sheet in millimetres, exchanged when the orientation is not portrait.
// An unknown code measures as A4.
struct PaperMillimetres
{
    double width = 0.0;
    double height = 0.0;
};
PaperMillimetres paperMillimetres(int code, int orientation);

}  // namespace core::print
