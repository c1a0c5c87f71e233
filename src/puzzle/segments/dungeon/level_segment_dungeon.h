#pragma once

#include "puzzle/segments/level_segment_base.h"

namespace Engine {
class Collider;
}

namespace Drennick::Pipes {

class CartsController;
class PipesController;
class WaterEffectController;

/// A segment without targets: coins pour into one cart after another, and it is won when the last is full.
class LevelSegmentDungeon : public LevelSegmentBase {
public:
    void Initialize(const Ref<Kestro::Services::Level>& owner, std::string segmentId) override;
    void Complete(bool isSuccessfullyCompleted, LiquidType liquidType) override;
    void DisposeSegment() override;

    int CartsCount() const { return static_cast<int>(cartsTargetPoints.size()); }
    /// Of the last cart that was filled; -1 before the first.
    int CartIndex() const { return cartIndex; }
    std::vector<Ref<Collider>> GetActiveCartsColliders() const;

private:
    void StartCarts();
    /// Units a second, never 0.
    float CartSpeed() const;
    void OnCartFilled(int index);
    void CartsController_OnFinalCartStopped() { Complete(true, LiquidType::None); }

    Ref<Transform> cartsSpawnRoot;
    Ref<Transform> cartsEndRoot;
    std::vector<Ref<Transform>> cartsTargetPoints;
    bool shouldUseCustomCartSpeed = false;
    float customSpeed = 0;  ///< Units a second.
    Ref<PipesController> pipesController;
    Ref<WaterEffectController> waterEffectController;
    Ref<CartsController> cartsController;
    int cartIndex = -1;

    AUTHORED_FIELDS(LevelSegmentDungeon, LevelSegmentBase, cartsSpawnRoot, cartsEndRoot, cartsTargetPoints,
                    shouldUseCustomCartSpeed, customSpeed);
};

}  // namespace Drennick::Pipes
