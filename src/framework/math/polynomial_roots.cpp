/*
 * Closed-form roots in single precision. The cubic solver picks one of three formulas by the sign
 * of `excess`. The quartic solver takes the first root of a helper cubic to split the quartic into
 * two quadratics, or uses a shorter way when the quartic is symmetric. Roots that are not real
 * come out as NaN from square roots of negative numbers.
 */
#include "framework/math/polynomial_roots.h"

#include <algorithm>
#include <cmath>

namespace Modules::General {
namespace {

constexpr float ThirdOfTurn = 2.0943952f;

/// Two terms that agree to this fraction of their size differ by rounding alone.
constexpr float RoundingTolerance = 1e-6f;

/// The roots of a quartic that is symmetric about -b/4: shifted there, it is a quadratic in x^2.
std::vector<float> SymmetricQuarticRoots(float b, float c, float d, float e) {
    const float centre = -b / 4;
    const float p = c - 3 * b * b / 8;
    const float r = (((centre + b) * centre + c) * centre + d) * centre + e;
    const float discriminant = std::sqrt(p * p - 4 * r);
    const float outer = std::sqrt((discriminant - p) * 0.5f);
    const float inner = std::sqrt((-p - discriminant) * 0.5f);
    // For x^4 - 5x^2 + 4, p is -5 and r is 4, so the discriminant is 3, `outer` 2 and `inner` 1:
    // the roots are 2, -2, 1 and -1.
    return {centre + outer, centre - outer, centre + inner, centre - inner};
}

}  // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    const float p = b / a;
    const float q = c / a;
    const float r = d / a;
    const float bigQ = (p * p - q * 3) / 9;
    const float bigR = (2 * std::pow(p, 3.0f) - p * 9 * q + r * 27) / 54;
    const float cubedQ = std::pow(bigQ, 3.0f);
    const float shift = p / 3;

    const float excess = bigR * bigR - cubedQ;
    // A triple root has `cubedQ` 0 and is left to the last formula, which gives it once.
    const bool hasDoubleRoot = cubedQ > 0 && std::abs(excess) <= RoundingTolerance * cubedQ;
    if (hasDoubleRoot) {
        const float bigA = std::copysign(std::sqrt(bigQ), -bigR);
        // The single root comes first, then the double one: x^3 - 3x + 2 gives -2 and 1.
        return {2 * bigA - shift, -bigA - shift};
    }
    if (excess < 0) {
        // A negative `excess` means `cubedQ` is above `bigR` squared, so the square root is of a
        // positive number and the ratio lies between -1 and 1.
        const float theta = std::acos(bigR / std::sqrt(cubedQ)) / 3;
        const float k = std::sqrt(bigQ) * -2;
        return {k * std::cos(theta) - shift, k * std::cos(theta + ThirdOfTurn) - shift,
                k * std::cos(theta - ThirdOfTurn) - shift};
    }
    // The cube root is taken of a magnitude and the sign put back, because `std::pow` gives NaN
    // for a negative base with a fractional exponent.
    const float bigA = (bigR >= 0 ? -1.0f : 1.0f) * std::pow(std::abs(bigR) + std::sqrt(excess), 0.33333334f);
    const float bigB = bigA == 0 ? 0 : bigQ / bigA;
    return {bigA + bigB - shift};
}

std::vector<float> QuadraticFunction::Solutions(float, float b, float c, float d, float e) {
    const float t = std::pow(b, 3.0f) * 0.125f + b * c * -0.5f + d;
    // `t` is 0 exactly when the quartic is symmetric; the general way could then divide by an `r`
    // of 0.
    if (t == 0) return SymmetricQuarticRoots(b, c, d, e);

    const float y = CubicFunction::Solutions(1, -c, b * d - e * 4, -(d * d + (b * b - c * 4) * e)).front();
    const float r = std::sqrt(b * b * 0.25f - c + y);
    const float s = b * b * 0.5f - c - y;
    const float upper = std::sqrt(s - 2 * t / r);
    const float lower = std::sqrt(s + 2 * t / r);
    return {0.5f * (-b / 2 + r + upper), 0.5f * (-b / 2 + r - upper), 0.5f * (-b / 2 - r + lower),
            0.5f * (-b / 2 - r - lower)};
}

}  // namespace Modules::General
