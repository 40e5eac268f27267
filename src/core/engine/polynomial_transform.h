#pragma once

// How the polynomial equations 1-21 transform the data before their least squares: X into
// X, Ln X or 1/X, and Y into Y, Ln Y or 1/Y. The fit and the statistics of its result share
// this one definition, so that both work on the same scale.

#include <cmath>

namespace core::engine {

enum class Transform
{
    Plain,
    Log,
    Reciprocal,
};

// The transformed value. Inline: the fits call it for every row.
inline double transformed(Transform transform, double value)
{
    switch (transform) {
    case Transform::Plain:
        return value;
    case Transform::Log:
        return std::log(value);
    case Transform::Reciprocal:
        return 1.0 / value;
    }
    return value;
}

}  // namespace core::engine
