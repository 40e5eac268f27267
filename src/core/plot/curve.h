#pragma once

#include <optional>

namespace core::plot {

// Coefficients a to e of a fitted equation.
struct Coefficients
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double e = 0.0;
};

enum class XAxis
{
    Linear,
    Logarithmic,
};

// One evaluated sample. x is the sample's X, or the X that stood in for it where an equation
// moves a sample off a pole (equations 15 and 30).
struct CurvePoint
{
    double x = 0.0;
    double y = 0.0;
};

// Whether an equation number has a curve: 1..40. The X-Y-Z equation (50) and anything else
// has none.
bool hasCurve(int equationNo);

// The fitted equation at x with the domain rules of the graph, which differ between a linear
// and a logarithmic X axis. Empty when the sample is left out: outside the equation's domain,
// undefined (a negative base with a fractional power) or overflowing (Y beyond single
// precision). The arithmetic follows the fits: powers of X as repeated products, terms summed
// left to right.
std::optional<CurvePoint> evaluateCurve(int equationNo, const Coefficients &k, double x,
                                        XAxis axis);

}  // namespace core::plot
