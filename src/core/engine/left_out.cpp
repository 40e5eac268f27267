/*
 * Keeps the reasons the fit procedures give for leaving an equation out and answers, for each
 * catalogue equation, why it has no fit slot. noteLeftOut only appends notes in the order they
 * come. leftOutEquation checks the catalogue group and the slots first, then the group switch and
 * the row count, and only then the newest note for that equation. leftOutEquations walks the
 * catalogue for the state's mode, and the code and text lookups map a reason to its row of a fixed
 * table.
 */
#include "core/engine/left_out.h"

#include "core/engine/catalogue.h"

#include <array>

namespace core::engine {

namespace {

struct ReasonTexts
{
    LeftOutReason reason;
    const char *code;
    const char *text;
};

// One row per reason, each with the code written to JSON and the Japanese text shown to the user;
// textsOf searches it from the front.
constexpr std::array<ReasonTexts, 16> kReasons{{
    {LeftOutReason::NotInChosenGroups, "not_in_groups", "選択されたグループに含まれていません"},
    {LeftOutReason::XNotPositive, "x_not_positive", "Xにゼロ以下の値があり、対数がとれません"},
    {LeftOutReason::YNotPositive, "y_not_positive", "Yにゼロ以下の値があり、対数がとれません"},
    {LeftOutReason::XZero, "x_zero", "Xにゼロがあり、逆数がとれません"},
    {LeftOutReason::YZero, "y_zero", "Yにゼロがあり、計算できません"},
    {LeftOutReason::XNegative, "x_negative", "Xに負の値があり、べき乗が定義されません"},
    {LeftOutReason::YNegative, "y_negative", "Yに負の値があり、対数がとれません"},
    {LeftOutReason::XBelowHalf, "x_below_half", "Xに0.5未満の値があります"},
    {LeftOutReason::ZNotPositive, "z_not_positive", "Zにゼロ以下の値があり、対数がとれません"},
    {LeftOutReason::TooFewRows, "too_few_rows", "データの数が足りません"},
    {LeftOutReason::SingularSystem, "singular", "連立方程式が特異で、解けません"},
    {LeftOutReason::SearchWithoutResult, "search_failed", "探索が結果を得ずに終わりました"},
    {LeftOutReason::EvaluationOverflow, "overflow", "計算の途中で桁あふれが起きました"},
    {LeftOutReason::TestRejected, "test_rejected", "判定条件により除外されました"},
    {LeftOutReason::NotFinite, "not_finite", "計算結果が有限の値になりません"},
    {LeftOutReason::NotRun, "not_run", "この計算では行われません"},
}};

const ReasonTexts &textsOf(LeftOutReason reason)
{
    for (const ReasonTexts &texts : kReasons) {
        if (texts.reason == reason)
            return texts;
    }
    // A reason with no row falls back to the last row, the one for NotRun.
    return kReasons.back();
}

bool hasSlot(const state::AppState &state, int equationNo)
{
    for (int k = 1; k <= state.fits.fitCount; ++k) {
        if (state.fits.fitEquationNo[static_cast<std::size_t>(k)] == equationNo)
            return true;
    }
    return false;
}

}  // namespace

void noteLeftOut(state::AppState &state, int equationNo, LeftOutReason reason, std::string test)
{
    // Notes are never removed or merged here, so an equation can collect several; the reader takes
    // the newest.
    state.fits.leftOutNotes.push_back({equationNo, static_cast<int>(reason), std::move(test)});
}

std::optional<LeftOutEquation> leftOutEquation(const state::AppState &state, int equationNo)
{
    const int groupSwitch = groupSwitchOf(equationNo);
    // A negative group switch is taken as no such equation, and a slot means it was not left out.
    if (groupSwitch < 0 || hasSlot(state, equationNo))
        return std::nullopt;
    LeftOutEquation equation;
    equation.equationNo = equationNo;
    // Any switch value other than 1 counts as off, and this reason outranks every note.
    if (state.groupSwitch[static_cast<std::size_t>(groupSwitch)] != 1) {
        equation.reason = LeftOutReason::NotInChosenGroups;
        return equation;
    }
    if (state.data.dataCount <= 0) {
        equation.reason = LeftOutReason::TooFewRows;
        return equation;
    }
    const auto &notes = state.fits.leftOutNotes;
    // Searched from the newest note back, so the last note of an equation wins.
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        if (note->equationNo == equationNo) {
            equation.reason = static_cast<LeftOutReason>(note->reason);
            equation.test = note->test;
            return equation;
        }
    }
    // An equation in a chosen group with rows but no note gets the default NotRun.
    return equation;
}

std::vector<LeftOutEquation> leftOutEquations(const state::AppState &state)
{
    const bool xyz = state.data.xyzMode == 1;
    std::vector<LeftOutEquation> leftOut;
    for (const Equation &equation : equationCatalogue()) {
        // Equation 50 is listed only when xyzMode is 1, and every other equation only when it is
        // not.
        if ((equation.number == 50) != xyz)
            continue;
        if (auto reason = leftOutEquation(state, equation.number))
            leftOut.push_back(*reason);
    }
    return leftOut;
}

const char *leftOutReasonCode(LeftOutReason reason)
{
    return textsOf(reason).code;
}

std::string leftOutText(const LeftOutEquation &equation)
{
    std::string text = textsOf(equation.reason).text;
    // A rejecting test is added after the text in full-width parentheses.
    if (!equation.test.empty())
        text += "（" + equation.test + "）";
    return text;
}

}  // namespace core::engine
