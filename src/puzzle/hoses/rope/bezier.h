#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// Samples Bezier curves of one degree at fixed parameters, from weights that are worked out once.
class Bezier {
public:
    Bezier(int pointsCount, int precission);

    /// Throws unless it is given as many nodes as it was made for.
    std::vector<Vector4> GetSpline(const std::vector<Vector4>& nodes) const;

private:
    int pointsCount;
    int precission;
    std::vector<std::vector<float>> mullers;  ///< By control point, then by sample.
};

}  // namespace Drennick::Pipes
