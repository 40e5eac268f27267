#pragma once

#include "core/data/table_values.h"
#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace cli {

// --predict: equation `equationNo`'s Ŷ at each X with the 95 % interval of the mean and the 95 %
// prediction interval, as a tab-separated table under a header line (an end that does not exist
// is "-"), or as a zalen-fit/2 JSON object with the file's name. The equation must have a slot;
// `values` are the rows the calculation fitted.
std::string predictionTable(const core::state::AppState &state,
                            const core::data::TableValues &values, int equationNo,
                            const std::vector<double> &xs);
std::string predictionJson(const core::state::AppState &state,
                           const core::data::TableValues &values, int equationNo,
                           const std::vector<double> &xs, const std::string &file);

// Why equation `equationNo` has no prediction: the refusal's one line (without the program's
// name); empty when it has a slot.
std::string cannotPredictMessage(const core::state::AppState &state, int equationNo);

}  // namespace cli
