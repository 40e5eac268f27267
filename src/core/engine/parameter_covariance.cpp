#include "core/engine/parameter_covariance.h"

#include <algorithm>
#include <cmath>

namespace core::engine {

namespace {

// A diagonal element of R below this fraction of its (unit) column length means the column
// lies in the span of the others as far as double precision can tell.
constexpr double kRankTolerance = 1e-13;

}  // namespace

std::optional<std::vector<std::vector<double>>>
inverseNormalMatrix(const std::vector<std::vector<double>> &rows, std::size_t columns)
{
    const std::size_t n = rows.size();
    const std::size_t k = columns;
    if (k == 0 || n < k)
        return std::nullopt;
    std::vector<std::vector<double>> a = rows;
    std::vector<double> scale(k, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i].size() != k || !std::isfinite(a[i][j]))
                return std::nullopt;
            sum += a[i][j] * a[i][j];
        }
        scale[j] = std::sqrt(sum);
        if (!(scale[j] > 0.0) || !std::isfinite(scale[j]))
            return std::nullopt;
        for (std::size_t i = 0; i < n; ++i)
            a[i][j] /= scale[j];
    }

    // Householder reflections leave R in the upper triangle of a.
    for (std::size_t j = 0; j < k; ++j) {
        double norm = 0.0;
        for (std::size_t i = j; i < n; ++i)
            norm = std::hypot(norm, a[i][j]);
        if (norm <= kRankTolerance)
            return std::nullopt;
        const double alpha = a[j][j] > 0.0 ? -norm : norm;
        std::vector<double> v(n - j);
        for (std::size_t i = j; i < n; ++i)
            v[i - j] = a[i][j];
        v[0] -= alpha;
        double vv = 0.0;
        for (const double element : v)
            vv += element * element;
        if (vv > 0.0) {
            for (std::size_t c = j; c < k; ++c) {
                double dot = 0.0;
                for (std::size_t i = j; i < n; ++i)
                    dot += v[i - j] * a[i][c];
                const double factor = 2.0 * dot / vv;
                for (std::size_t i = j; i < n; ++i)
                    a[i][c] -= factor * v[i - j];
            }
        }
        if (std::fabs(a[j][j]) <= kRankTolerance)
            return std::nullopt;
    }

    // R⁻¹ by back substitution, column by column (upper triangular).
    std::vector<std::vector<double>> inverse(k, std::vector<double>(k, 0.0));
    for (std::size_t c = 0; c < k; ++c) {
        for (std::size_t r = c + 1; r-- > 0;) {
            double sum = r == c ? 1.0 : 0.0;
            for (std::size_t m = r + 1; m <= c; ++m)
                sum -= a[r][m] * inverse[m][c];
            inverse[r][c] = sum / a[r][r];
        }
    }
    // (JᵀJ)⁻¹ = S⁻¹ R⁻¹ R⁻ᵀ S⁻¹ with S the column scales.
    std::vector<std::vector<double>> result(k, std::vector<double>(k, 0.0));
    for (std::size_t r = 0; r < k; ++r) {
        for (std::size_t c = 0; c < k; ++c) {
            double sum = 0.0;
            for (std::size_t m = std::max(r, c); m < k; ++m)
                sum += inverse[r][m] * inverse[c][m];
            result[r][c] = sum / (scale[r] * scale[c]);
        }
    }
    return result;
}

}  // namespace core::engine
