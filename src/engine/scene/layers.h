#pragma once

#include "engine/assets/authored.h"

namespace Engine {

/// The names of the at most 32 layers, in "Engine/Layers". A layer's number is its place in the list.
class Layers : public Asset {
public:
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// Throws `FormatError` for an unknown name.
    static int Require(std::string_view name);

    void OnLoaded() override;

private:
    std::vector<std::string> names;

    AUTHORED_FIELDS(Layers, Asset, names);
};

/// A set of layers. In data: a list of their names, or "Everything".
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }
    /// Empty for an unknown name.
    static LayerMask Named(std::string_view name) { return OfLayer(Layers::NameToLayer(name)); }
    static LayerMask FromData(const DataValue& data);

    bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace Engine
