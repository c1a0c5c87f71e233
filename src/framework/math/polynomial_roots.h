#pragma once

#include <vector>

namespace Modules::General {

/// Solves cubic equations.
struct CubicFunction {
    /// The one to three real roots of a*x^3 + b*x^2 + c*x + d; `a` must not be 0.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

/// Solves quartic equations, whatever its name says.
struct QuadraticFunction {
    /// The four roots of x^4 + b*x^3 + c*x^2 + d*x + e, NaN for those that are not real; `a` is not used.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace Modules::General
