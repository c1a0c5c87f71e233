#include "framework/extensions/numeric_extension.h"

#include <cmath>

namespace Modules::General::NumericExtension {

float Cut(float value, int tail) {
    constexpr float IntLimit = 2147483648.0f;
    const float factor = std::pow(10.0f, static_cast<float>(tail));
    const float product = value * factor;
    // The product passes through a 32-bit integer; what does not fit becomes the lowest one.
    return (std::abs(product) < IntLimit ? std::trunc(product) : -IntLimit) / factor;
}

}  // namespace Modules::General::NumericExtension
