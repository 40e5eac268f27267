/*
 * Describes each catalogue equation for its statistics. equationModel gives the fitted scale, the
 * error method, the parameter names and which parameters are logarithms of the reported
 * coefficients. fittedParameters turns a slot's coefficients into those parameters, and modelValue
 * evaluates the model on its fitted scale, together with its derivatives when asked. toFittedScale
 * and fromFittedScale move observed values onto that scale and back. The polynomial equations 1 to
 * 21 are derived from their number: seven transform modes, each in degrees 1 to 3.
 */
#include "core/engine/equation_model.h"

#include "core/engine/polynomial_transform.h"

#include <cmath>

namespace core::engine {

namespace {

struct PolynomialMode
{
    Transform x;
    Transform y;
};

// The mode index is (n - 1) / 3. For example, equation 14 gives index 4, a reciprocal X with a
// plain Y, and degree 13 % 3 + 1 = 2, which reads as Y = a(1/X)^2 + b(1/X) + c.
constexpr std::array<PolynomialMode, 7> kPolynomialModes{{
    {Transform::Plain, Transform::Plain},
    {Transform::Log, Transform::Plain},
    {Transform::Plain, Transform::Log},
    {Transform::Log, Transform::Log},
    {Transform::Reciprocal, Transform::Plain},
    {Transform::Plain, Transform::Reciprocal},
    {Transform::Reciprocal, Transform::Reciprocal},
}};

// Callers pass only 1 to 21; any larger number would index past the table.
PolynomialMode polynomialMode(int equationNo)
{
    return kPolynomialModes[static_cast<std::size_t>((equationNo - 1) / 3)];
}

int polynomialDegree(int equationNo)
{
    return (equationNo - 1) % 3 + 1;
}

FitScale scaleOf(Transform y)
{
    switch (y) {
    case Transform::Plain:
        return FitScale::Y;
    case Transform::Log:
        return FitScale::LnY;
    case Transform::Reciprocal:
        return FitScale::ReciprocalY;
    }
    // Reached only by a value outside the enumerators.
    return FitScale::Y;
}

// The basis functions of the linear equations 22 to 29, 37 and 38 at x, in coefficient order.
std::vector<double> linearBasis(int equationNo, double x)
{
    // Each row follows the coefficient letters of the catalogue text. For example, equation 24, Y
    // = aX^2 + bX + c/X, gives {x², x, 1/x}. Any number not matched above falls to the equation
    // 37/38 row.
    switch (equationNo) {
    case 22:
    case 26:
        return {1.0, 1.0 / x, x};
    case 23:
    case 27:
        return {1.0, 1.0 / x, x * x};
    case 24:
    case 28:
        return {x * x, x, 1.0 / x};
    case 25:
    case 29:
        return {x * x, x, 1.0 / x, 1.0 / (x * x)};
    default:  // 37, 38
        return {1.0, 1.0 / x, std::log(x), x};
    }
}

// x^p · Ln x, taken as 0 at x = 0 where the power vanishes.
double powerTimesLog(double power, double x)
{
    // The caller passes x^p already evaluated. Without the guard, x = 0 would give 0 · (−inf),
    // which is NaN.
    return x == 0.0 ? 0.0 : power * std::log(x);
}

}  // namespace

std::optional<EquationModel> equationModel(int equationNo)
{
    // Every model starts as Linear on the Y scale, and the branches below override only what
    // differs.
    EquationModel model;
    model.equationNo = equationNo;
    const auto names = [&model](int count) {
        static constexpr std::array<const char *, 5> kNames{"a", "b", "c", "d", "e"};
        for (int i = 0; i < count; ++i)
            model.names.emplace_back(kNames[static_cast<std::size_t>(i)]);
        // Every entry starts at false, so this must run before a branch marks its logarithmic
        // parameters.
        model.exponential.assign(static_cast<std::size_t>(count), false);
    };
    if (equationNo >= 1 && equationNo <= 21) {
        model.scale = scaleOf(polynomialMode(equationNo).y);
        // Degree plus one coefficients, so equation 3 has four, a to d.
        names(polynomialDegree(equationNo) + 1);
    } else if (equationNo >= 22 && equationNo <= 29) {
        model.scale = equationNo <= 25 ? FitScale::Y : FitScale::LnY;
        names(equationNo == 25 || equationNo == 29 ? 4 : 3);
    } else if (equationNo == 30 || equationNo == 31) {
        model.scale = equationNo == 30 ? FitScale::LnY : FitScale::Y;
        // The shift c is searched, so its errors come from the Jacobian.
        model.method = ErrorMethod::Jacobian;
        names(3);
    } else if (equationNo == 32 || equationNo == 39) {
        model.scale = FitScale::LnY;
        model.method = ErrorMethod::Jacobian;
        names(5);
    } else if (equationNo >= 33 && equationNo <= 35) {
        model.scale = FitScale::LnY;
        names(2);
        model.exponential[0] = true;
        // For Y = a·b^X, Ln Y = Ln a + X·Ln b, so both parameters are logarithms. Equations 33 and
        // 34 make only a a logarithm.
        model.exponential[1] = equationNo == 35;
    } else if (equationNo == 36) {
        // Keeps the default Y scale.
        model.method = ErrorMethod::Jacobian;
        names(3);
    } else if (equationNo == 37 || equationNo == 38) {
        model.scale = equationNo == 37 ? FitScale::LnY : FitScale::Y;
        names(4);
    } else if (equationNo == 40) {
        model.method = ErrorMethod::None;
        names(4);
    } else if (equationNo == 50) {
        model.scale = FitScale::LnZ;
        names(3);
        // Ln Z = Ln a + b·Ln X + c·Ln Y, so only a enters as a logarithm.
        model.exponential[0] = true;
    } else {
        // Includes every number from 41 to 49.
        return std::nullopt;
    }
    return model;
}

const char *fitScaleName(FitScale scale)
{
    switch (scale) {
    case FitScale::Y:
        return "Y";
    case FitScale::LnY:
        return "Ln Y";
    case FitScale::ReciprocalY:
        return "1/Y";
    case FitScale::LnZ:
        return "Ln Z";
    }
    return "Y";
}

std::vector<double> fittedParameters(const EquationModel &model,
                                     const std::array<double, 5> &coefficients)
{
    // There is one parameter per name, and coefficients beyond that count are ignored. A
    // non-positive coefficient under a logarithm gives a value that is not finite.
    std::vector<double> parameters(model.names.size());
    for (std::size_t j = 0; j < parameters.size(); ++j)
        parameters[j] = model.exponential[j] ? std::log(coefficients[j]) : coefficients[j];
    return parameters;
}

double modelValue(const EquationModel &model, const std::vector<double> &p, double x, double y,
                  std::vector<double> *gradient)
{
    const int eq = model.equationNo;
    std::vector<double> g;
    double value = 0.0;
    // Each of these equations is linear in its parameters on the fitted scale, so the gradient is
    // also the design row.
    if (eq <= 21 || (eq >= 22 && eq <= 29) || eq == 37 || eq == 38 || (eq >= 33 && eq <= 35) ||
        eq == 50) {
        // Linear in the parameters: the value is the design row times the parameters.
        if (eq <= 21) {
            const int degree = polynomialDegree(eq);
            const double u = transformed(polynomialMode(eq).x, x);
            // Highest power first, matching a, b, c, d. For equation 5 (degree 2, u = Ln x), the
            // row is {u², u, 1}.
            for (int power = degree; power >= 0; --power)
                g.push_back(std::pow(u, power));
        } else if (eq == 33) {
            // Ln Y = p0 + p1·Ln x, where p0 = Ln a.
            g = {1.0, std::log(x)};
        } else if (eq == 34) {
            g = {1.0, 1.0 / x};
        } else if (eq == 35) {
            g = {1.0, x};
        } else if (eq == 50) {
            g = {1.0, std::log(x), std::log(y)};
        } else {
            g = linearBasis(eq, x);
        }
        for (std::size_t j = 0; j < g.size(); ++j)
            value += p[j] * g[j];
    } else if (eq == 30 || eq == 31 || eq == 32) {
        // This is a + b/(x + c). Its derivative by c is −b/(x + c)², and equation 32 adds dX +
        // eLn(X) with their own derivatives 1·x and Ln x.
        const double shifted = 1.0 / (x + p[2]);
        value = p[0] + p[1] * shifted;
        g = {1.0, shifted, -p[1] * shifted * shifted};
        if (eq == 32) {
            value += p[3] * x + p[4] * std::log(x);
            g.push_back(x);
            g.push_back(std::log(x));
        }
    } else if (eq == 36) {
        // The derivatives by a, b and c are x^b, a·x^b·Ln x and 1.
        const double power = std::pow(x, p[1]);
        value = p[0] * power + p[2];
        g = {power, p[0] * powerTimesLog(power, x), 1.0};
    } else if (eq == 39) {
        // Here p[4] is the exponent e of the last term, so its derivative needs the
        // power-times-log form.
        const double power = std::pow(x, p[4]);
        value = p[0] + p[1] / x + p[2] * std::log(x) + p[3] * power;
        g = {1.0, 1.0 / x, std::log(x), power, p[3] * powerTimesLog(power, x)};
    } else if (eq == 40) {
        // No derivatives are built here, so a requested gradient comes back empty, which matches
        // this equation's ErrorMethod::None.
        value = p[0] * std::pow(x, p[1]) / (1.0 + p[2] / x + p[3] / (x * x));
    }
    // The gradient is written only when the caller asks for it.
    if (gradient)
        *gradient = std::move(g);
    return value;
}

double toFittedScale(FitScale scale, double observed)
{
    switch (scale) {
    case FitScale::Y:
        return observed;
    case FitScale::LnY:
    case FitScale::LnZ:
        // NaN outside the domain, for example at observed ≤ 0 on a log scale or at 0 on the
        // reciprocal scale.
        return observed > 0.0 ? std::log(observed) : std::nan("");
    case FitScale::ReciprocalY:
        return observed != 0.0 ? 1.0 / observed : std::nan("");
    }
    return observed;
}

double fromFittedScale(FitScale scale, double value)
{
    switch (scale) {
    case FitScale::Y:
        return value;
    case FitScale::LnY:
    case FitScale::LnZ:
        return std::exp(value);
    case FitScale::ReciprocalY:
        // A value of 0 gives infinity.
        return 1.0 / value;
    }
    return value;
}

}  // namespace core::engine
