/*
 * Loads the physics settings, or defaults when the content has none, and turns their layer names
 * into a table of which layers meet; an unknown name throws.
 */
#include "engine/physics/physics_settings.h"

namespace Engine {
namespace {

size_t LayerNamed(const std::string& name) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) throw ContentError(fmt::format("{}: meets: there is no layer \"{}\"", PhysicsSettings::path, name));
    return size_t(layer);
}

}  // namespace

std::shared_ptr<const PhysicsSettings> PhysicsSettings::Load() {
    const std::shared_ptr<PhysicsSettings> loaded = Assets().Load<PhysicsSettings>(path);
    return loaded ? loaded : std::make_shared<PhysicsSettings>();
}

CollisionMatrix::CollisionMatrix(const PhysicsSettings& settings) {
    // With no pairs stated the table starts all true; a single stated pair makes the unlisted ones
    // false.
    for (auto& row : rows) row.fill(settings.meets.empty());
    for (const auto& [name, otherNames] : settings.meets) {
        const size_t layer = LayerNamed(name);
        for (const std::string& otherName : otherNames) {
            const size_t other = LayerNamed(otherName);
            // Both cells are set, so naming a pair from either side is enough.
            rows[layer][other] = rows[other][layer] = true;
        }
    }
}

}  // namespace Engine
