/*
 * Evaluates fitted equations 1 to 40 at one X for the graph's curve. evaluateCurve picks a family
 * by the equation's number range and hands the sample to that family's helper. The number minus an
 * offset gives the polynomial degree (1 to 3) or the multi-term form (1 to 4) inside the family.
 * Each helper applies its own domain rules for the chosen X axis, then passes the pair through
 * point, which drops non-finite values and any Y beyond single precision. Nothing is shared
 * between calls: every result depends only on the arguments.
 */
#include "core/plot/curve.h"

#include "core/plot/single_precision.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core::plot {

namespace {

using Result = std::optional<CurvePoint>;

// The Ln(Y) forms: linear X keeps a point only for -30 < t < 30, log X drops |t| >= 50.
bool exponentAllowed(double t, XAxis axis)
{
    // For example, t = 30 is dropped on a linear X axis but kept on a log X axis, where only |t|
    // >= 50 goes.
    if (axis == XAxis::Linear)
        return t > -30.0 && t < 30.0;
    return t < 50.0 && t > -50.0;
}

double cubic(const Coefficients &k, double u)
{
    return k.a * (u * u * u) + k.b * (u * u) + k.c * u + k.d;
}

double quadratic(const Coefficients &k, double u)
{
    return k.a * (u * u) + k.b * u + k.c;
}

double straight(const Coefficients &k, double u)
{
    return k.a * u + k.b;
}

// The polynomial of degree 1..3 in u.
double polynomial(int degree, const Coefficients &k, double u)
{
    // Callers pass only 1 to 3, so the default case is degree 3.
    switch (degree) {
    case 1:
        return straight(k, u);
    case 2:
        return quadratic(k, u);
    default:
        return cubic(k, u);
    }
}

// The multi-term forms of equations 22 to 29 (form 1..4).
double multiTerm(int form, const Coefficients &k, double x)
{
    switch (form) {
    case 1:
        return k.a + k.b / x + k.c * x;
    case 2:
        return k.a + k.b / x + k.c * (x * x);
    case 3:
        return k.a * (x * x) + k.b * x + k.c / x;
    default:
        return k.a * (x * x) + k.b * x + k.c / x + k.d / (x * x);
    }
}

// 1/Y forms: a zero denominator stands for a very large Y.
double reciprocal(double denominator)
{
    // For example, a zero denominator gives Y = 1E30, which is still inside single precision, so
    // point keeps it.
    return 1.0 / (denominator == 0.0 ? 1E-30 : denominator);
}

Result point(double x, double y)
{
    // A Y that single precision cannot hold would be a line to nowhere.
    if (!std::isfinite(x) || !std::isfinite(y) ||
        std::fabs(y) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return CurvePoint{x, y};
}

Result evaluateLogOfY(int equationNo, const Coefficients &k, double x, XAxis axis)
{
    const bool linear = axis == XAxis::Linear;
    // Equations 7 to 9 are exp of a polynomial of degree 1 to 3 in X; equations 10 to 12 use the
    // same polynomial in ln X.
    if (equationNo <= 9) {
        const double t = polynomial(equationNo - 6, k, x);
        return exponentAllowed(t, axis) ? point(x, std::exp(t)) : std::nullopt;
    }
    // Only the linear axis checks the sign here: on a log X axis the samples come from a range
    // that drawPlot keeps above zero.
    if (linear && !(x > 0.0))
        return std::nullopt;
    const double t = polynomial(equationNo - 9, k, std::log(x));
    return exponentAllowed(t, axis) ? point(x, std::exp(t)) : std::nullopt;
}

Result evaluateReciprocalX(int equationNo, const Coefficients &k, double x, XAxis axis)
{
    const bool linear = axis == XAxis::Linear;
    // Moves X off the pole so that the leading term a/X³ equals e^30, about 1.07E13. A zero a
    // leaves X at 0, and the next check drops it. A negative a gives a NaN X, which point drops.
    if (equationNo == 15 && linear && x == 0.0)
        x = std::pow(k.a / std::exp(30.0), 1.0 / 3.0);
    if (linear && x == 0.0)
        return std::nullopt;
    // Equations 13 to 15: polynomial of degree 1 to 3 in 1/X.
    return point(x, polynomial(equationNo - 12, k, 1.0 / x));
}

Result evaluateReciprocalY(int equationNo, const Coefficients &k, double x)
{
    // Equations 16 to 18 take 1 over a polynomial in X; equations 19 to 21 take 1 over a
    // polynomial in 1/X, with X = 0 read as 1E-30.
    if (equationNo <= 18)
        return point(x, reciprocal(polynomial(equationNo - 15, k, x)));
    const double u = 1.0 / (x == 0.0 ? 1E-30 : x);
    double denominator = polynomial(equationNo - 18, k, u);
    // For equations 20 and 21 the cap keeps Y at 1E-30 or more when the denominator is huge and
    // positive.
    if (equationNo >= 20)
        denominator = std::min(denominator, 1E30);
    return point(x, reciprocal(denominator));
}

Result evaluateMultiTerm(int equationNo, const Coefficients &k, double x, XAxis axis)
{
    const bool linear = axis == XAxis::Linear;
    if (linear && x == 0.0)
        return std::nullopt;
    // Equations 22 to 25 are the plain forms 1 to 4; equations 26 to 29 are exp of the same forms.
    if (equationNo <= 25)
        return point(x, multiTerm(equationNo - 21, k, x));
    const double t = multiTerm(equationNo - 25, k, x);
    // Only equation 29 on a log axis drops large exponents. Every other case caps the exponent at
    // 30 and sets no lower bound.
    if (equationNo == 29 && !linear)
        return exponentAllowed(t, axis) ? point(x, std::exp(t)) : std::nullopt;
    return point(x, std::exp(std::min(t, 30.0)));
}

Result evaluateHyperbolic(int equationNo, const Coefficients &k, double x, XAxis axis)
{
    const bool linear = axis == XAxis::Linear;
    switch (equationNo) {
    case 30: {
        // Equation 30 is exp(a + b/(X + c)). On a linear axis a sample at the pole moves just
        // beside it, and the returned point carries the moved X.
        if (x + k.c == 0.0) {
            if (!linear)
                return std::nullopt;
            x = 1E-15 - k.c;
        }
        // A sum that single precision holds as zero is moved off the pole as well.
        double shifted = x + k.c;
        if (toSingle(shifted) == 0.0f)
            shifted = 1E-10;
        // The exponent is clamped on both sides, so Y stays between e^-30 and e^30.
        const double t = std::clamp(k.a + k.b / shifted, -30.0, 30.0);
        return point(x, std::exp(t));
    }
    case 31:
        if (x + k.c == 0.0)
            return std::nullopt;
        return point(x, k.a + k.b / (x + k.c));
    default: {
        // Equation 32 has a ln X term. On a linear axis X must be positive, and X + c = 0 is the
        // pole of the b term.
        if ((linear && !(x > 0.0)) || x + k.c == 0.0)
            return std::nullopt;
        const double t = k.a + k.b / (x + k.c) + k.d * x + k.e * std::log(x);
        return point(x, std::exp(std::min(t, 30.0)));
    }
    }
}

Result evaluatePowerAndLog(int equationNo, const Coefficients &k, double x, XAxis axis)
{
    const bool linear = axis == XAxis::Linear;
    switch (equationNo) {
    case 33:
        // A negative X with a fractional power b gives NaN, which point drops.
        return point(x, k.a * std::pow(x, k.b));
    case 34:
        if (linear && x == 0.0)
            return std::nullopt;
        return point(x, k.a * std::exp(std::min(k.b / x, 30.0)));
    case 35:
        return point(x, k.a * std::pow(k.b, x));
    case 36:
        return point(x, k.a * std::pow(x, k.b) + k.c);
    case 37: {
        if (linear && !(x > 0.0))
            return std::nullopt;
        const double t = k.a + k.b / x + k.c * std::log(x) + k.d * x;
        return point(x, std::exp(std::min(t, 30.0)));
    }
    case 38:
        if (linear && !(x > 0.0))
            return std::nullopt;
        return point(x, k.a + k.b / x + k.c * std::log(x) + k.d * x);
    case 39: {
        if (linear && !(x > 0.0))
            return std::nullopt;
        const double t = k.a + k.b / x + k.c * std::log(x) + k.d * std::pow(x, k.e);
        // This check comes first because clamping a NaN would not make it finite.
        if (!std::isfinite(t))
            return std::nullopt;
        return point(x, std::exp(std::clamp(t, -30.0, 30.0)));
    }
    default:
        // The default case is equation 40. It needs a positive X on either axis.
        if (!(x > 0.0))
            return std::nullopt;
        return point(x, k.a * std::pow(x, k.b) / (1.0 + k.c / x + k.d / (x * x)));
    }
}

}  // namespace

bool hasCurve(int equationNo)
{
    return equationNo >= 1 && equationNo <= 40;
}

std::optional<CurvePoint> evaluateCurve(int equationNo, const Coefficients &k, double x, XAxis axis)
{
    // A non-finite X gives no point for any equation.
    if (!hasCurve(equationNo) || !std::isfinite(x))
        return std::nullopt;
    if (equationNo <= 3)
        return point(x, polynomial(equationNo, k, x));
    // Equations 4 to 6: polynomial of degree 1 to 3 in ln X.
    if (equationNo <= 6) {
        if (axis == XAxis::Linear && !(x > 0.0))
            return std::nullopt;
        return point(x, polynomial(equationNo - 3, k, std::log(x)));
    }
    if (equationNo <= 12)
        return evaluateLogOfY(equationNo, k, x, axis);
    if (equationNo <= 15)
        return evaluateReciprocalX(equationNo, k, x, axis);
    if (equationNo <= 21)
        return evaluateReciprocalY(equationNo, k, x);
    if (equationNo <= 29)
        return evaluateMultiTerm(equationNo, k, x, axis);
    if (equationNo <= 32)
        return evaluateHyperbolic(equationNo, k, x, axis);
    return evaluatePowerAndLog(equationNo, k, x, axis);
}

}  // namespace core::plot
