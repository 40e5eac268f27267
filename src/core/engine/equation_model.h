#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core::engine {

// The scale an equation's least squares are taken on: Y itself, Ln Y, 1/Y, or Ln Z for the
// X-Y-Z equation.
enum class FitScale
{
    Y,
    LnY,
    ReciprocalY,
    LnZ,
};

// How the standard errors of an equation's coefficients come about: from the linear least
// squares on its fitted scale, from the Jacobian at the optimum for the equations whose power or
// shift was searched, or not at all (the rational power fit minimises relative errors on a grid,
// so least-squares errors would describe a fit it did not make).
enum class ErrorMethod
{
    Linear,
    Jacobian,
    None,
};

// An equation seen from its statistics: the model on its fitted scale as a function of the
// parameters the least squares are taken over. A parameter is a reported coefficient or its
// natural logarithm (a = Exp(p) in equations 33 to 35 and 50).
struct EquationModel
{
    int equationNo = 0;
    FitScale scale = FitScale::Y;
    ErrorMethod method = ErrorMethod::Linear;
    std::vector<std::string> names;  // the reported coefficients, "a", "b", ...
    std::vector<bool> exponential;   // reported = Exp(parameter)
};

// The model of a catalogue equation; empty for a number not in the catalogue.
std::optional<EquationModel> equationModel(int equationNo);

// The name of a fitted scale as the JSON writes it: "Y", "Ln Y", "1/Y", "Ln Z".
const char *fitScaleName(FitScale scale);

// The parameters on the fitted scale from the slot's coefficients a..e.
std::vector<double> fittedParameters(const EquationModel &model,
                                     const std::array<double, 5> &coefficients);

// The model's value on its fitted scale at (x, y) (y only for the X-Y-Z equation), and, when
// asked, its derivatives by the parameters: the design row of a linear fit, the Jacobian row of
// a searched one.
double modelValue(const EquationModel &model, const std::vector<double> &parameters, double x,
                  double y, std::vector<double> *gradient = nullptr);

// An observed value onto a fitted scale and a value on it back; not finite outside the scale's
// domain.
double toFittedScale(FitScale scale, double observed);
double fromFittedScale(FitScale scale, double value);

}  // namespace core::engine
