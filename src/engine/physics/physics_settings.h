#pragma once

#include <array>

#include "engine/engine.h"

namespace Engine {

/// Gravity and the collision matrix, as the content states them.
class PhysicsSettings : public Asset {
public:
    static constexpr const char* path = "Engine/Physics";

    /// The content's settings, or the defaults when it has none.
    static std::shared_ptr<const PhysicsSettings> Load();

    Vector3 gravity{0, -9.81f, 0};
    Vector2 gravity2D{0, -9.81f};
    /// For a layer, the layers that it meets; naming a pair once is enough. When empty, all meet all.
    OrderedMap<std::string, std::vector<std::string>> meets;

    AUTHORED_FIELDS(PhysicsSettings, Asset, gravity, gravity2D, meets);
};

/// Which layers touch and report each other, in 3D and 2D alike.
class CollisionMatrix {
public:
    explicit CollisionMatrix(const PhysicsSettings& settings);

    bool Meet(int layer, int otherLayer) const { return rows[size_t(layer) % 32][size_t(otherLayer) % 32]; }
    /// False for a layer that meets no layer at all, such as one that is only aimed at.
    bool MeetsAny(int layer) const { return std::ranges::any_of(rows[size_t(layer) % 32], std::identity{}); }

private:
    std::array<std::array<bool, 32>, 32> rows{};
};

}  // namespace Engine
