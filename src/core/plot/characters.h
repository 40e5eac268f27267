#pragma once

#include <string>
#include <vector>

namespace core::plot {

// The characters (code points) of a UTF-8 text, each as its own text.
std::vector<std::string> splitCharacters(const std::string &text);

// How many characters (code points) a UTF-8 text has.
int characterCount(const std::string &text);

}  // namespace core::plot
