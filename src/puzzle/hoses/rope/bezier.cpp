/*
 * Works out the Bernstein weight of every control point at every sample once, in the constructor,
 * which leaves GetSpline a weighted sum of the nodes. With two or more samples the curve starts on
 * the first node and ends on the last; those between only pull at it.
 */
#include "puzzle/hoses/rope/bezier.h"

#include "engine/core/errors.h"

namespace Drennick::Pipes {
namespace {

double Factorial(int n) {
    double result = 1;
    for (int i = 2; i <= n; ++i) result *= i;
    return result;
}

}  // namespace

Bezier::Bezier(int pointsCount, int precission)
    : pointsCount(pointsCount), precission(precission), mullers(pointsCount, std::vector<float>(precission)) {
    const int degree = pointsCount - 1;
    for (int i = 0; i < precission; ++i) {
        // Both ends are included: 5 samples give t = 0, 0.25, 0.5, 0.75 and 1.
        const double t = precission > 1 ? static_cast<double>(i) / (precission - 1) : 0;
        for (int k = 0; k < pointsCount; ++k) {
            // For four points the binomials are 1, 3, 3 and 1.
            const double binomial = Factorial(degree) / (Factorial(k) * Factorial(degree - k));
            // std::pow gives 1 for 0^0, as the Bernstein weights need.
            mullers[k][i] = static_cast<float>(binomial * std::pow(t, k) * std::pow(1 - t, degree - k));
        }
    }
}

std::vector<Vector4> Bezier::GetSpline(const std::vector<Vector4>& nodes) const {
    if (std::ssize(nodes) != pointsCount) throw ArgumentError("Wrong points count!");
    std::vector<Vector4> samples(precission, Vector4(0));
    for (int k = 0; k < pointsCount; ++k) {
        for (int i = 0; i < precission; ++i) samples[i] += nodes[k] * mullers[k][i];
    }
    return samples;
}

}  // namespace Drennick::Pipes
