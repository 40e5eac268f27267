#include "core/engine/rational_power_lanes.h"

#include "core/engine/lane_clones.h"

#include <cmath>

namespace core::engine {

// Built for AVX-512, for AVX2 (four lanes per instruction) and for every other x86-64
// (lane_clones.h); the arithmetic is the same in all: no fused multiply-add, each operation
// rounded on its own.
ZALEN_LANE_CLONES
void evaluateLanes(const RationalRows &rows, const double *xb, const double *a, LaneResults &out)
{
    const std::size_t n = rows.count;
    const double *x = rows.x.data();
    const double *y = rows.y.data();
    const double *u = rows.u.data();
    const double *u2 = rows.u2.data();
    const double *xx = rows.xx.data();

    double p1[kLanes] = {};
    double p2[kLanes] = {};
    for (std::size_t i = 0; i < n; ++i) {
        for (int k = 0; k < kLanes; ++k) {
            const double zMinus1 = a[k] * xb[i] / y[i] - 1.0;
            p1[k] = p1[k] + zMinus1 * u[i];
            p2[k] = p2[k] + zMinus1 * u2[i];
        }
    }
    double c[kLanes];
    double d[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        c[k] = (rows.sumU4 * p1[k] - rows.sumU3 * p2[k]) / rows.det;
        d[k] = (rows.sumU2 * p2[k] - rows.sumU3 * p1[k]) / rows.det;
    }

    double error[kLanes] = {};
    double check[kLanes] = {};  // stays 0 while every denominator is finite, NaN after
    for (std::size_t i = 0; i < n; ++i) {
        for (int k = 0; k < kLanes; ++k) {
            const double denominator = 1.0 + c[k] / x[i] + d[k] / xx[i];
            check[k] = check[k] + (denominator - denominator);
            const double yCal = a[k] * xb[i] / denominator;
            error[k] = error[k] + std::fabs((y[i] - yCal) / y[i]);
        }
    }
    for (int k = 0; k < kLanes; ++k) {
        out.c[k] = c[k];
        out.d[k] = d[k];
        out.error[k] = error[k];
        out.finite[k] = std::isfinite(c[k]) && std::isfinite(d[k]) && check[k] == 0.0 &&
                        std::isfinite(error[k]);
    }
}

}  // namespace core::engine
