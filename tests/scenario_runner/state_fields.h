#pragma once

// AppState fields by their names, as scenarios read and write them: "hintsOff", "dataFolder",
// "xMaxPlaced" (a field of a member group is named plainly, or by its path "digitiser.xMaxPlaced"),
// an element "xText(3)" or "groupSwitch(0)", or a whole array "groupSwitch" written as its
// elements joined by commas ("1,1,1,0,1,0"). Numbers are shown the shortest way that reads back.

#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace scenario {

struct FieldAccess
{
    bool ok = false;
    std::string value;  // the field's text when reading
    std::string error;  // why not, when !ok
};

FieldAccess readField(const core::state::AppState &state, const std::string &name);
FieldAccess writeField(core::state::AppState &state, const std::string &name,
                       const std::string &value);

// Every name of the table, once per field, and where the field of that name lies in `state`
// (nullptr for a name the table lacks): for the test that holds the table against the record.
std::vector<std::string> fieldNames();
const void *fieldPlace(const core::state::AppState &state, const std::string &name);

}  // namespace scenario
