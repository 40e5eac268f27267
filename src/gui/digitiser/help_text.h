#pragma once

// The text "HELP" shows in the control window's large hint box: how to use the digitiser, from
// loading the picture to handing the points over.

#include <string>

namespace gui::digitiser {

const std::string &helpText();

}  // namespace gui::digitiser
