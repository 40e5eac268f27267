/*
 * Holds the fixed table of catalogue equations and answers lookups by equation number. Each lookup
 * scans the table in order, and a number that is not listed gets an empty text, a switch of -1 or
 * a count of 0.
 */
#include "core/engine/catalogue.h"

#include <algorithm>
#include <array>

namespace core::engine {

namespace {

// The table holds numbers 1 to 40 and then 50, with 41 to 49 absent. By switch, the entries split
// into 21 under switch 0, 3 under switch 1, 4 under switch 2, 1 under switch 3, 11 under switch 4
// (22 to 29 and 37 to 39) and 1 under switch 5.
constexpr std::array<Equation, 41> kCatalogue{{
    {1, "Y = aX + b", 0},
    {2, "Y = aX^2 + bX + c", 0},
    {3, "Y = aX^3 + bX^2 + cX + d", 0},
    {4, "Y = aLn(X) + b", 0},
    {5, "Y = a(Ln(X))^2 + bLn(X) + c", 0},
    {6, "Y = a(Ln(X))^3 + b(Ln(X))^2 + cLn(X) + d", 0},
    {7, "Ln(Y) = aX + b", 0},
    {8, "Ln(Y) = aX^2 + bX + c", 0},
    {9, "Ln(Y) = aX^3 + bX^2 + cX + d", 0},
    {10, "Ln(Y) = aLn(X) + b", 0},
    {11, "Ln(Y) = a(Ln(X))^2 + bLn(X) + c", 0},
    {12, "Ln(Y) = a(Ln(X))^3 + b(Ln(X))^2 + cLn(X) + d", 0},
    {13, "Y = a(1/X) + b", 0},
    {14, "Y = a(1/X)^2 + b(1/X) + c", 0},
    {15, "Y = a(1/X)^3 + b(1/X)^2 + c(1/X) + d", 0},
    {16, "1/Y = aX + b", 0},
    {17, "1/Y = aX^2 + bX + c", 0},
    {18, "1/Y = aX^3 + bX^2 + cX + d", 0},
    {19, "1/Y = a(1/X) + b", 0},
    {20, "1/Y = a(1/X)^2 + b(1/X) + c", 0},
    {21, "1/Y = a(1/X)^3 + b(1/X)^2 + c(1/X) + d", 0},
    {22, "Y = a + b/X + cX", 4},
    {23, "Y = a + b/X + cX^2", 4},
    {24, "Y = aX^2 + bX + c/X", 4},
    {25, "Y = aX^2 + bX + c/X + d/X^2", 4},
    {26, "Ln(Y) = a + b/X + cX", 4},
    {27, "Ln(Y) = a + b/X + cX^2", 4},
    {28, "Ln(Y) = aX^2 + bX + c/X", 4},
    {29, "Ln(Y) = aX^2 + bX + c/X + d/X^2", 4},
    {30, "Ln(Y) = a + b/(X + c)", 1},
    {31, "Y = a + b/(X + c)", 1},
    {32, "Ln(Y) = a + b/(X + c) + dX + eLn(X)", 1},
    {33, "Y = a･X^b", 2},
    {34, "Y = a･EXP(b/X)", 2},
    {35, "Y = a･b^X", 2},
    {36, "Y = a･X^b + c", 2},
    {37, "Ln(Y) = a + b/X + cLn(X) + dX", 4},
    {38, "Y = a + b/X + cLn(X) + dX", 4},
    {39, "Ln(Y) = a + b/X + cLn(X) + dX^e", 4},
    {40, "Y = a X^b / (1 + c/X + d/X^2)", 5},
    {50, "Z = a X^b * Y^c", 3},
}};

// Returns a pointer into the static table, which stays valid for the life of the program, or
// nullptr when the number is absent.
const Equation *find(int equationNo)
{
    const auto it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                 [&](const Equation &e) { return e.number == equationNo; });
    return it == kCatalogue.end() ? nullptr : &*it;
}

}  // namespace

std::span<const Equation> equationCatalogue()
{
    return kCatalogue;
}

std::string displayText(int equationNo)
{
    const Equation *equation = find(equationNo);
    return equation ? equation->displayText : "";
}

int groupSwitchOf(int equationNo)
{
    const Equation *equation = find(equationNo);
    return equation ? equation->groupSwitch : -1;
}

int equationCountOfSwitch(int groupSwitch)
{
    // Counts every entry with the switch, so switch 4 gives 11 and a switch outside 0 to 5 gives
    // 0.
    return static_cast<int>(
        std::count_if(kCatalogue.begin(), kCatalogue.end(),
                      [&](const Equation &e) { return e.groupSwitch == groupSwitch; }));
}

}  // namespace core::engine
