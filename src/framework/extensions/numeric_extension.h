#pragma once

#include "engine/math/mathf.h"

/// Small operations on numbers.
namespace Modules::General::NumericExtension {

using Engine::Mathf::Clamp;

/// Truncates towards zero after `tail` decimals.
float Cut(float value, int tail);

constexpr bool IsEven(int value) {
    return (value & 1) == 0;
}
constexpr bool IsOdd(int value) {
    return !IsEven(value);
}

}  // namespace Modules::General::NumericExtension
