/*
 * Builds the zalen-fit/2 JSON text by plain string concatenation. roundTripNumber and jsonString
 * are the leaves every value passes through. calculationJson computes all fit statistics once,
 * then writes one object per fit slot through equationJson, the left-out list through leftOutJson,
 * and the two best choices. The result ends with a line end that a caller writing several files
 * removes before adding its separators.
 */
#include "json_output.h"

#include "escaped_text.h"

#include "core/data/table_values.h"
#include "core/engine/fit_statistics.h"
#include "core/engine/left_out.h"
#include "core/engine/summary.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace cli {

namespace {

std::string optionalNumber(const std::optional<double> &value)
{
    // A missing figure becomes the JSON literal null, never 0.
    return value ? roundTripNumber(*value) : "null";
}

const char *errorMethodName(core::engine::ErrorMethod method)
{
    switch (method) {
    case core::engine::ErrorMethod::Linear:
        // Returns JSON text that is already quoted, so callers append it as it is; None has no
        // name and becomes null.
        return "\"linear\"";
    case core::engine::ErrorMethod::Jacobian:
        return "\"jacobian\"";
    case core::engine::ErrorMethod::None:
        return "null";
    }
    // Reached only by a value outside the enumerators; it is written as null too.
    return "null";
}

// The grade as a number: the summary's three-character text, read.
std::string gradeNumber(const std::string &gradeText)
{
    int grade = 0;
    // from_chars does not skip leading spaces, so they are skipped here: "  7" gives 7. A text of
    // blanks, or one that does not start with a number, gives null.
    const std::size_t first = gradeText.find_first_not_of(' ');
    if (first == std::string::npos)
        return "null";
    const auto result =
        std::from_chars(gradeText.data() + first, gradeText.data() + gradeText.size(), grade);
    return result.ec == std::errc() ? std::to_string(grade) : "null";
}

std::string coefficientsJson(const core::engine::FitStatistics &s)
{
    std::string json = "[";
    for (const core::engine::CoefficientStatistics &c : s.coefficients) {
        // Anything longer than the opening "[" means an object is already written, so a separator
        // comes first.
        json += json.size() > 1 ? ", " : "";
        json += "{\"name\": " + jsonString(c.name) + ", \"value\": " + roundTripNumber(c.value) +
                ", \"se\": " + optionalNumber(c.standardError) + ", \"ci95\": ";
        // The 95% interval is written as a two-number array, or as null when it does not exist.
        json += c.interval95 ? "[" + roundTripNumber(c.interval95->first) + ", " +
                                   roundTripNumber(c.interval95->second) + "]"
                             : "null";
        json += "}";
    }
    return json + "]";
}

std::string equationJson(const core::state::AppState &state, int k,
                         const core::engine::FitStatistics &s)
{
    const core::state::FitResult &fits = state.fits;
    // Slots count from 1 (calculationJson passes k = 1..fitCount), and the per-slot arrays are
    // indexed by k directly.
    const auto slot = static_cast<std::size_t>(k);
    const int equationNo = fits.fitEquationNo[slot];
    // In XYZ mode the grade texts are looked up by equation number; otherwise they are looked up
    // by slot.
    const auto gradeIndex = static_cast<std::size_t>(state.data.xyzMode == 1 ? equationNo : k);
    return "    {\"slot\": " + std::to_string(k) + ", \"eq\": " + std::to_string(equationNo) +
           ", \"a\": " + roundTripNumber(fits.fitCoefA[slot]) +
           ", \"b\": " + roundTripNumber(fits.fitCoefB[slot]) +
           ", \"c\": " + roundTripNumber(fits.fitCoefC[slot]) +
           ", \"d\": " + roundTripNumber(fits.fitCoefD[slot]) +
           ", \"e\": " + roundTripNumber(fits.fitCoefE[slot]) +
           ", \"dev2\": " + roundTripNumber(fits.fitDev2[slot]) +
           ", \"maxrel\": " + roundTripNumber(fits.fitMaxRelError[slot]) +
           ", \"text\": " + jsonString(fits.fitEquationText[slot]) +
           ", \"grade\": " + gradeNumber(fits.fitGradeText[gradeIndex]) +
           ", \"n\": " + std::to_string(s.rows) + ", \"k\": " + std::to_string(s.coefficientCount) +
           ", \"dof\": " + std::to_string(s.degreesOfFreedom) +
           ", \"underdetermined\": " + (s.underdetermined ? "true" : "false") +
           ", \"rss_y\": " + optionalNumber(s.rssY) + ", \"rmse_y\": " + optionalNumber(s.rmseY) +
           ", \"r2_y\": " + optionalNumber(s.r2Y) + ", \"r2_adj_y\": " + optionalNumber(s.r2AdjY) +
           ", \"aic\": " + optionalNumber(s.aic) + ", \"aicc\": " + optionalNumber(s.aicc) +
           ", \"bic\": " + optionalNumber(s.bic) +
           ", \"fit_scale\": " + jsonString(core::engine::fitScaleName(s.fitScale)) +
           ", \"se_method\": " + errorMethodName(s.errorMethod) +
           ", \"coefficients\": " + coefficientsJson(s) + "}";
}

std::string leftOutJson(const std::vector<core::engine::LeftOutEquation> &leftOut)
{
    std::string json = "[";
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
        const core::engine::LeftOutEquation &e = leftOut[i];
        // Each object goes on its own line, with a comma before every one after the first.
        json += i == 0 ? "\n" : ",\n";
        json += "    {\"eq\": " + std::to_string(e.equationNo) +
                ", \"reason\": " + jsonString(core::engine::leftOutReasonCode(e.reason)) +
                ", \"text\": " + jsonString(core::engine::leftOutText(e)) + "}";
    }
    // An empty list stays "[]" on one line; otherwise the closing bracket gets its own indented
    // line.
    return json + (leftOut.empty() ? "]" : "\n  ]");
}

}  // namespace

std::string roundTripNumber(double value)
{
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(value))
        return "null";
    char text[32];
    // to_chars without a format gives the shortest text that reads back to the same double, for
    // example 0.1 as "0.1". 32 characters are enough for any double in this form.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = wellFormedLength(text, i);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (length == 0) {
            // JSON is UTF-8: a byte that belongs to no character (a file name in another
            // encoding) becomes the replacement character U+FFFD, written as its escape.
            out += "\\ufffd";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            // A valid character, one byte or several, is copied unchanged.
            out.append(text, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    return out + "\"";
}

std::string calculationJson(const core::state::AppState &state,
                            const core::data::TableValues &values, const std::string &file)
{
    const bool xyz = state.data.xyzMode == 1;
    // The statistics are in slot order: slot k reads element k - 1.
    const std::vector<core::engine::FitStatistics> statistics =
        core::engine::allFitStatistics(state, values);

    std::string groups;
    // Lists the indexes whose switch is 1, for example "0, 3".
    for (std::size_t s = 0; s < state.groupSwitch.size(); ++s) {
        if (state.groupSwitch[s] == 1)
            groups += (groups.empty() ? "" : ", ") + std::to_string(s);
    }
    std::string equations = "[";
    for (int k = 1; k <= state.fits.fitCount; ++k) {
        equations += k == 1 ? "\n" : ",\n";
        equations += equationJson(state, k, statistics[static_cast<std::size_t>(k - 1)]);
    }
    equations += state.fits.fitCount > 0 ? "\n  ]" : "]";

    // A bestSlot of 0 or below means there is no best; otherwise the value written is that slot's
    // equation number, not the slot itself.
    const int bestSlot = core::engine::bestSlot(state);
    const std::string best =
        bestSlot > 0 ? std::to_string(state.fits.fitEquationNo[static_cast<std::size_t>(bestSlot)])
                     : "null";
    const std::optional<int> byAicc = core::engine::bestByAicc(statistics);
    // The trailing "\n" is part of the object; with several files, main removes it to place the
    // array's separator or its end.
    return "{\"format\": \"zalen-fit/2\", \"file\": " + jsonString(file) +
           ", \"rows\": " + std::to_string(state.data.dataCount) + ", \"mode\": \"" +
           (xyz ? "xyz" : "xy") + "\", \"groups\": [" + groups +
           "],\n  \"equations\": " + equations +
           ",\n  \"left_out\": " + leftOutJson(core::engine::leftOutEquations(state)) +
           ",\n  \"best\": " + best +
           ", \"best_by_aicc\": " + (byAicc ? std::to_string(*byAicc) : "null") + "}\n";
}

}  // namespace cli
