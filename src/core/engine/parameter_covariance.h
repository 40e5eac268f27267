#pragma once

#include <optional>
#include <vector>

namespace core::engine {

// (JᵀJ)⁻¹ for the n × k matrix J given row by row (the design matrix of a linear fit, or the
// Jacobian of a nonlinear one at its optimum), k × k row by row. Computed from a Householder QR
// of J with its columns scaled to unit length, never from the normal equations, so that badly
// scaled problems (powers of large X) keep their digits. Empty when n < k or J has not full
// rank: the coefficients' errors do not exist then.
std::optional<std::vector<std::vector<double>>>
inverseNormalMatrix(const std::vector<std::vector<double>> &rows, std::size_t columns);

}  // namespace core::engine
