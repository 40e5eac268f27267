#pragma once

#include <span>
#include <string>

namespace core::engine {

// One equation of the fixed catalogue: 1..40 for X-Y data, 50 for X-Y-Z data.
struct Equation
{
    int number;
    const char *displayText;  // as the summary writes it
    int groupSwitch;          // index into groupSwitch (0..5)
};

std::span<const Equation> equationCatalogue();

// The summary's display text of an equation number; empty for a number not in the catalogue.
std::string displayText(int equationNo);

// The group switch of an equation number, or -1.
int groupSwitchOf(int equationNo);

// How many equations a group switch enables (the group selection window announces these).
int equationCountOfSwitch(int groupSwitch);

}  // namespace core::engine
