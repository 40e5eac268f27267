#include "core/engine/student_t.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace core::engine {

namespace {

// The continued fraction of the regularised incomplete beta function, evaluated by the modified
// Lentz method (Numerical Recipes, 2nd ed., section 6.4, betacf). Converges fast for
// x < (a + 1) / (a + b + 2).
double betaContinuedFraction(double a, double b, double x)
{
    constexpr double kTiny = 1e-300;
    constexpr double kEpsilon = 1e-16;
    const double qab = a + b;
    const double qap = a + 1.0;
    const double qam = a - 1.0;
    double c = 1.0;
    double d = 1.0 - qab * x / qap;
    if (std::fabs(d) < kTiny)
        d = kTiny;
    d = 1.0 / d;
    double h = d;
    for (int m = 1; m <= 10000; ++m) {
        const double m2 = 2.0 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1.0 + aa * d;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = 1.0 + aa / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1.0 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1.0 + aa * d;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = 1.0 + aa / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < kEpsilon)
            break;
    }
    return h;
}

// Ln Γ(a + ½) − Ln Γ(a). For large a the difference of two large Ln Γ values would lose most
// of its digits (the t distribution of a million rows has a = 500,000), so the asymptotic series
// ½ Ln a − 1/(8a) + 1/(192a³) − 1/(640a⁵) + 17/(14336a⁷) is taken from a = 20 on, where it is
// exact to double precision.
double logGammaHalfStep(double a)
{
    if (a < 20.0)
        return std::lgamma(a + 0.5) - std::lgamma(a);
    const double inverse = 1.0 / a;
    const double inverse2 = inverse * inverse;
    return 0.5 * std::log(a) -
           inverse *
               (1.0 / 8.0 -
                inverse2 * (1.0 / 192.0 - inverse2 * (1.0 / 640.0 - inverse2 * 17.0 / 14336.0)));
}

// P(T > t) for t >= 0: ½ I_x(ν/2, ½) with x = ν/(ν + t²), the regularised incomplete beta
// function, evaluated by its continued fraction on the side where that converges. x and 1 − x and
// their logarithms are formed from t²/ν directly: a rounded x near 1, multiplied by ν/2 in the
// exponent, would cost digits.
double upperTail(double t, double nu)
{
    const double a = 0.5 * nu;
    const double b = 0.5;
    const double ratio = t * t / nu;
    if (ratio == 0.0)
        return 0.5;
    const double x = 1.0 / (1.0 + ratio);
    const double y = ratio / (1.0 + ratio);
    const double logX = -std::log1p(ratio);
    const double logY = std::log(ratio) - std::log1p(ratio);
    // Ln of x^a (1 − x)^b / B(a, b), with Ln B(a, ½) = Ln Γ(½) − (Ln Γ(a + ½) − Ln Γ(a)).
    const double logFront =
        logGammaHalfStep(a) - 0.5 * std::log(std::numbers::pi) + a * logX + b * logY;
    const double front = std::exp(logFront);
    const double beta = x < (a + 1.0) / (a + b + 2.0)
                            ? front * betaContinuedFraction(a, b, x) / a
                            : 1.0 - front * betaContinuedFraction(b, a, y) / b;
    return 0.5 * beta;
}

// Solves tail(t) = target for t >= 0 by bisection until the interval cannot shrink; `tail` must
// fall strictly as t grows.
template <typename Tail> double solveUpperTail(const Tail &tail, double target)
{
    double low = 0.0;
    double high = 1.0;
    while (tail(high) > target && high < 1e300)
        high *= 2.0;
    for (int i = 0; i < 2000; ++i) {
        const double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high)
            break;
        if (tail(middle) > target)
            low = middle;
        else
            high = middle;
    }
    return 0.5 * (low + high);
}

// From this many degrees of freedom on the quantile is taken from the normal one by the
// Cornish-Fisher expansion (Abramowitz and Stegun 26.7.5), whose next term is then below double
// precision; the incomplete beta function loses digits there, its continued fraction meeting
// 1 − x of a few millionths.
constexpr double kExpansionFrom = 1e4;

double expandedQuantile(double tail, double nu)
{
    const double z = solveUpperTail(
        [](double value) { return 0.5 * std::erfc(value / std::numbers::sqrt2); }, tail);
    const double z2 = z * z;
    const double g1 = (z2 + 1.0) * z / 4.0;
    const double g2 = ((5.0 * z2 + 16.0) * z2 + 3.0) * z / 96.0;
    const double g3 = (((3.0 * z2 + 19.0) * z2 + 17.0) * z2 - 15.0) * z / 384.0;
    const double g4 =
        ((((79.0 * z2 + 776.0) * z2 + 1482.0) * z2 - 1920.0) * z2 - 945.0) * z / 92160.0;
    return z + (g1 + (g2 + (g3 + g4 / nu) / nu) / nu) / nu;
}

}  // namespace

double studentTDistribution(double t, double degreesOfFreedom)
{
    const double tail = upperTail(std::fabs(t), degreesOfFreedom);
    return t >= 0.0 ? 1.0 - tail : tail;
}

double studentTQuantile(double probability, double degreesOfFreedom)
{
    if (!(probability > 0.0 && probability < 1.0) || !(degreesOfFreedom > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    if (probability == 0.5)
        return 0.0;
    // Solved on the upper tail, which keeps its relative accuracy far out, for |t|.
    const double tail = probability > 0.5 ? 1.0 - probability : probability;
    const double t =
        degreesOfFreedom >= kExpansionFrom
            ? expandedQuantile(tail, degreesOfFreedom)
            : solveUpperTail(
                  [degreesOfFreedom](double value) { return upperTail(value, degreesOfFreedom); },
                  tail);
    return probability > 0.5 ? t : -t;
}

}  // namespace core::engine
