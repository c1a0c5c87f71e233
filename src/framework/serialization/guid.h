#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Modules::General {

/// A 128-bit identifier.
class Guid {
public:
    /// Drawn from the shared random source, so a seeded run repeats its identifiers.
    static Guid NewGuid();

    /// Reads 32 hexadecimal digits, with or without the hyphens; anything else is a format error.
    static Guid Parse(std::string_view text);

    /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes{};
};

}  // namespace Modules::General
