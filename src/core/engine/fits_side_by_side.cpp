#include "core/engine/fits_side_by_side.h"

#include "core/engine/fit_block.h"
#include "core/engine/fit_hyperbolic.h"
#include "core/engine/fit_rational_power.h"
#include "core/engine/report.h"

#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>

namespace core::engine {

namespace {

// From this many rows on a lane's work is well more than starting it costs.
constexpr std::size_t kSideBySideRows = 50000;

// Values no fit writes: a procedure whose state still holds them after it ran did not set them.
constexpr state::Flag kUnsetFlag = -1;
constexpr int kUnsetLayout = std::numeric_limits<int>::min();

// What a procedure tells its observer, kept to be told again in its turn.
class RecordingObserver final : public CalculationObserver
{
public:
    explicit RecordingObserver(const CalculationObserver &caller)
        : m_keepsDataLines(caller.keepsDataLines())
    {}

    void reportLineWritten(std::string_view line) override
    {
        m_events.push_back({Kind::Line, std::string(line), {}});
    }
    void polynomialFitsStarted() override
    {
        m_events.push_back({Kind::PolynomialFitsStarted, {}, {}});
    }
    void firstCubicBlockWritten() override { m_events.push_back({Kind::FirstCubicBlock, {}, {}}); }
    void fitProcedureEnded() override { m_events.push_back({Kind::ProcedureEnded, {}, {}}); }
    void progressText(const std::string &first, const std::string &second) override
    {
        m_events.push_back({Kind::Progress, first, second});
    }
    void mainWindowMessage(const std::string &text) override
    {
        m_events.push_back({Kind::MainWindowMessage, text, {}});
    }
    void letEventsRun() override { m_events.push_back({Kind::LetEventsRun, {}, {}}); }
    bool wantsDataLines() const override { return false; }
    bool keepsDataLines() const override { return m_keepsDataLines; }

    // Tells it all again in order: each line appended to the real report, which tells the
    // caller's observer as writing it there first would have.
    void replay(state::AppState &state, CalculationObserver &observer) const
    {
        for (const Event &event : m_events) {
            switch (event.kind) {
            case Kind::Line:
                appendReportLine(state, observer, event.first);
                break;
            case Kind::PolynomialFitsStarted:
                observer.polynomialFitsStarted();
                break;
            case Kind::FirstCubicBlock:
                observer.firstCubicBlockWritten();
                break;
            case Kind::ProcedureEnded:
                observer.fitProcedureEnded();
                break;
            case Kind::Progress:
                observer.progressText(event.first, event.second);
                break;
            case Kind::MainWindowMessage:
                observer.mainWindowMessage(event.first);
                break;
            case Kind::LetEventsRun:
                observer.letEventsRun();
                break;
            }
        }
    }

private:
    enum class Kind
    {
        Line,
        PolynomialFitsStarted,
        FirstCubicBlock,
        ProcedureEnded,
        Progress,
        MainWindowMessage,
        LetEventsRun,
    };
    struct Event
    {
        Kind kind;
        std::string first;
        std::string second;
    };

    bool m_keepsDataLines;
    std::vector<Event> m_events;
};

// One procedure's own state and observer.
struct Lane
{
    std::unique_ptr<state::AppState> state;
    std::unique_ptr<RecordingObserver> observer;
};

// A copy of the state without what no fit reads and a long table makes large: the table's
// texts, cell marks and work arrays, and the report so far.
std::unique_ptr<state::AppState> lightCopy(state::AppState &state)
{
    state::DataTable &data = state.data;
    auto large = std::make_tuple(
        std::move(data.xText), std::move(data.yText), std::move(data.zText),
        std::move(data.xCellInvalid), std::move(data.yCellInvalid), std::move(data.xValue),
        std::move(data.yValue), std::move(data.zValue), std::move(state.listing.reportLines));
    auto copy = std::make_unique<state::AppState>(state);
    std::tie(data.xText, data.yText, data.zText, data.xCellInvalid, data.yCellInvalid, data.xValue,
             data.yValue, data.zValue, state.listing.reportLines) = std::move(large);
    return copy;
}

// Every lane starts after `startLine`, the report's last line before the fits.
Lane laneFor(state::AppState &state, const CalculationObserver &observer,
             const std::string &startLine)
{
    Lane lane;
    lane.state = lightCopy(state);
    lane.state->listing.reportLines = {std::string(), startLine};
    lane.state->listing.reportLineCount = 1;
    lane.state->xNegativeFlag = kUnsetFlag;
    lane.state->yNegativeFlag = kUnsetFlag;
    lane.state->data.wideEntryLayout = kUnsetLayout;
    lane.observer = std::make_unique<RecordingObserver>(observer);
    return lane;
}

// Whether a lane saw the last line as the real report now has it, as far as any fit looks:
// whether it is the separator.
bool startHolds(const state::AppState &state, const std::string &startLine)
{
    const std::string &separator = state.listing.separatorLine;
    return (lastReportLine(state) == separator) == (startLine == separator);
}

// Puts what the lane's procedure wrote into the real state, as if it had written it there.
void takeLane(state::AppState &state, CalculationObserver &observer, const Lane &lane)
{
    lane.observer->replay(state, observer);
    const state::FitResult &fits = lane.state->fits;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(fits.fitCount); ++k)
        appendFitSlot(state, fits.fitEquationNo[k],
                      {fits.fitCoefA[k], fits.fitCoefB[k], fits.fitCoefC[k], fits.fitCoefD[k],
                       fits.fitCoefE[k]},
                      fits.fitEquationText[k], fits.fitDev2[k], fits.fitMaxRelError[k]);
    state.fits.leftOutNotes.insert(state.fits.leftOutNotes.end(), fits.leftOutNotes.begin(),
                                   fits.leftOutNotes.end());
    if (lane.state->xNegativeFlag != kUnsetFlag)
        state.xNegativeFlag = lane.state->xNegativeFlag;
    if (lane.state->yNegativeFlag != kUnsetFlag)
        state.yNegativeFlag = lane.state->yNegativeFlag;
    if (lane.state->data.wideEntryLayout != kUnsetLayout)
        state.data.wideEntryLayout = lane.state->data.wideEntryLayout;
}

bool onHelper(FitProcedure procedure)
{
    return procedure == fitLnHyperbolic || procedure == fitHyperbolic ||
           procedure == fitLnHyperbolicExtended;
}

}  // namespace

bool fitsSideBySidePay(const data::TableValues &values, const CalculationObserver &observer)
{
    return values.x.size() >= kSideBySideRows && !observer.wantsDataLines();
}

void runFitsSideBySide(state::AppState &state, const data::TableValues &values,
                       CalculationObserver &observer, const std::vector<FitProcedure> &procedures)
{
    const std::string startLine = lastReportLine(state);
    std::vector<Lane> lanes(procedures.size());
    for (std::size_t i = 0; i < procedures.size(); ++i) {
        if (procedures[i] != fitRationalPower)
            lanes[i] = laneFor(state, observer, startLine);
    }
    // Each thread runs its procedures in order; a lane's work arrays go as soon as it is done.
    const auto runLanes = [&](bool helper) {
        for (std::size_t i = 0; i < procedures.size(); ++i) {
            Lane &lane = lanes[i];
            if (!lane.state || onHelper(procedures[i]) != helper)
                continue;
            procedures[i](*lane.state, values, *lane.observer);
            lane.state->data.xValue = std::vector<double>();
            lane.state->data.yValue = std::vector<double>();
            lane.state->data.zValue = std::vector<double>();
        }
    };
    std::exception_ptr helperFailure;
    std::thread helper([&] {
        try {
            runLanes(true);
        } catch (...) {
            helperFailure = std::current_exception();
        }
    });
    try {
        runLanes(false);
    } catch (...) {
        helper.join();
        throw;
    }
    helper.join();
    if (helperFailure)
        std::rethrow_exception(helperFailure);

    for (std::size_t i = 0; i < procedures.size(); ++i) {
        if (lanes[i].state && startHolds(state, startLine))
            takeLane(state, observer, lanes[i]);
        else
            procedures[i](state, values, observer);
        lanes[i] = Lane{};
    }
}

}  // namespace core::engine
