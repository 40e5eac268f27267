#include "json_output.h"

#include <charconv>
#include <cstdio>

namespace cli {

std::string roundTripNumber(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string fitResultsJson(const core::state::AppState &state)
{
    const core::state::FitResult &fits = state.fits;
    std::string json = "[";
    for (int k = 1; k <= fits.fitCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const int equationNo = fits.fitEquationNo[slot];
        const auto gradeIndex = static_cast<std::size_t>(state.data.xyzMode == 1 ? equationNo : k);
        json += k == 1 ? "\n" : ",\n";
        json += "  {\"slot\": " + std::to_string(k) + ", \"eq\": " + std::to_string(equationNo) +
                ", \"a\": " + roundTripNumber(fits.fitCoefA[slot]) +
                ", \"b\": " + roundTripNumber(fits.fitCoefB[slot]) +
                ", \"c\": " + roundTripNumber(fits.fitCoefC[slot]) +
                ", \"d\": " + roundTripNumber(fits.fitCoefD[slot]) +
                ", \"e\": " + roundTripNumber(fits.fitCoefE[slot]) +
                ", \"dev2\": " + roundTripNumber(fits.fitDev2[slot]) +
                ", \"maxrel\": " + roundTripNumber(fits.fitMaxRelError[slot]) +
                ", \"text\": " + jsonString(fits.fitEquationText[slot]) +
                ", \"grade\": " + jsonString(fits.fitGradeText[gradeIndex]) + "}";
    }
    json += fits.fitCount > 0 ? "\n]\n" : "]\n";
    return json;
}

}  // namespace cli
