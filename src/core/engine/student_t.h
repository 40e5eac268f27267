#pragma once

namespace core::engine {

// The quantile of Student's t distribution with `degreesOfFreedom` (> 0, may be fractional):
// the t with P(T <= t) = probability, for 0 < probability < 1. Accurate to about 1e-13 relative;
// used for the 95 % intervals of fitted coefficients (probability 0.975).
double studentTQuantile(double probability, double degreesOfFreedom);

// P(T <= t) for Student's t distribution with `degreesOfFreedom` (> 0).
double studentTDistribution(double t, double degreesOfFreedom);

}  // namespace core::engine
