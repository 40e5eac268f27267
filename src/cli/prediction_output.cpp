/*
 * Answers a prediction request: a fitted equation's Ŷ and 95 % intervals at each requested X,
 * written as a tab-separated table or as a JSON object. Both writers go through predictions(),
 * which computes the fit statistics once and then predicts at each X in the order given. Absent
 * values print as "-" in the table and as null in JSON. cannotPredictMessage is the check to make
 * first, since both writers need the equation to have a slot.
 */
#include "prediction_output.h"

#include "json_output.h"

#include "core/data/table_values.h"
#include "core/engine/left_out.h"
#include "core/engine/prediction.h"
#include "core/engine/summary.h"

#include <optional>
#include <utility>

namespace cli {

namespace {

std::vector<core::engine::Prediction> predictions(const core::state::AppState &state,
                                                  const core::data::TableValues &values,
                                                  int equationNo, const std::vector<double> &xs)
{
    // slotOfEquation maps the equation number to its slot; the statistics are built once per call,
    // not once per X.
    const core::engine::FitStatistics statistics =
        core::engine::fitStatistics(state, values, core::engine::slotOfEquation(state, equationNo));
    std::vector<core::engine::Prediction> all;
    for (const double x : xs)
        all.push_back(core::engine::predictAt(statistics, x));
    return all;
}

std::string cell(const std::optional<double> &value)
{
    return value ? roundTripNumber(*value) : "-";
}

// An interval fills two columns, so an absent one prints two dashes to keep the six columns of the
// header line up.
std::string cells(const std::optional<std::pair<double, double>> &interval)
{
    return interval ? roundTripNumber(interval->first) + "\t" + roundTripNumber(interval->second)
                    : "-\t-";
}

std::string jsonInterval(const std::optional<std::pair<double, double>> &interval)
{
    return interval ? "[" + roundTripNumber(interval->first) + ", " +
                          roundTripNumber(interval->second) + "]"
                    : "null";
}

}  // namespace

std::string predictionTable(const core::state::AppState &state,
                            const core::data::TableValues &values, int equationNo,
                            const std::vector<double> &xs)
{
    std::string table = "X\tY\tmean95_low\tmean95_high\tprediction95_low\tprediction95_high\n";
    for (const core::engine::Prediction &p : predictions(state, values, equationNo, xs))
        table += roundTripNumber(p.x) + "\t" + cell(p.y) + "\t" + cells(p.meanInterval95) + "\t" +
                 cells(p.predictionInterval95) + "\n";
    return table;
}

std::string predictionJson(const core::state::AppState &state,
                           const core::data::TableValues &values, int equationNo,
                           const std::vector<double> &xs, const std::string &file)
{
    std::string json = "{\"format\": \"zalen-fit/2\", \"file\": " + jsonString(file) +
                       ", \"eq\": " + std::to_string(equationNo) + ", \"predictions\": [";
    bool first = true;
    for (const core::engine::Prediction &p : predictions(state, values, equationNo, xs)) {
        // Only the first entry goes without a leading comma, so none trails; with no X the array
        // holds just a line break.
        json += first ? "\n" : ",\n";
        first = false;
        json += "  {\"x\": " + roundTripNumber(p.x) +
                ", \"y\": " + (p.y ? roundTripNumber(*p.y) : "null") +
                ", \"mean_ci95\": " + jsonInterval(p.meanInterval95) +
                ", \"prediction95\": " + jsonInterval(p.predictionInterval95) + "}";
    }
    return json + "\n]}\n";
}

std::string cannotPredictMessage(const core::state::AppState &state, int equationNo)
{
    // A slot above 0 means the equation was fitted, and the empty text means it can be predicted.
    if (core::engine::slotOfEquation(state, equationNo) > 0)
        return {};
    std::string message = "equation " + std::to_string(equationNo) + " was not fitted";
    if (const auto leftOut = core::engine::leftOutEquation(state, equationNo))
        message += " (" + core::engine::leftOutText(*leftOut) + ")";
    return message;
}

}  // namespace cli
