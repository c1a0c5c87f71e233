/*
 * Turns layer names into numbers and masks by their place in the loaded list.
 */
#include "engine/scene/layers.h"

#include "engine/assets/asset_store.h"

namespace Engine {

int Layers::NameToLayer(std::string_view name) {
    const std::shared_ptr<Layers> layers = Assets().Load<Layers>("Engine/Layers");
    if (!layers) return -1;
    const auto found = std::ranges::find(layers->names, name);
    return found == layers->names.end() ? -1 : static_cast<int>(found - layers->names.begin());
}

int Layers::Require(std::string_view name) {
    const int layer = NameToLayer(name);
    if (layer < 0) throw FormatError("unknown layer \"" + std::string(name) + "\"");
    return layer;
}

void Layers::OnLoaded() {
    // Each layer takes one bit of the 32-bit mask.
    if (names.size() > 32) throw FormatError("names: there can be at most 32 layers");
}

LayerMask LayerMask::FromData(const DataValue& data) {
    if (data == DataValue("Everything")) return Everything();
    LayerMask mask;
    // Names in places 0 and 3 give 1 | 8 = 9. An empty list gives an empty mask, and an unknown
    // name throws.
    for (const DataValue& name : data.AsList()) mask = mask | OfLayer(Layers::Require(name.AsText()));
    return mask;
}

}  // namespace Engine
