#pragma once

// AppState fields by their names, as scenarios read and write them: "hintsOff", "dataFolder",
// an element "xText(3)" or "groupSwitch(0)", or a whole array "groupSwitch" written as its
// elements joined by commas ("1,1,1,0,1,0"). Numbers are shown the shortest way that reads back.

#include "core/state/app_state.h"

#include <string>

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

}  // namespace scenario
