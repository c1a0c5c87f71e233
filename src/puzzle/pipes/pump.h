#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "puzzle/pipes/pipe.h"

namespace Drennick::Pipes {

/// A pipe with a storage tank at a target: it fills, and cheers for a liquid that its target accepts.
class Pump : public Pipe {
public:
    /// The side of the pump where the praise label shows.
    enum class Direction { None, Down, Up, Right, Left };

    bool HasActiveWaterFlow() const override { return hasActiveWaterFlow; }
    void SetHasActiveWaterFlow(bool value) override { SetWaterFlowActivity(value, LiquidType::None); }
    /// With no liquid given, the pump's own.
    void SetWaterFlowActivity(bool value, LiquidType liquid);
    /// A wrong liquid has reached its target.
    void Break();

protected:
    void OnCreated() override;

private:
    static constexpr PropertyId OffsetProperty{"_Mask_Offset"};
    static constexpr int IsActiveId = Animator::StringToHash("isActive");
    static constexpr int IsBrokenId = Animator::StringToHash("isBroken");

    void Celebrate();
    void ShowPraise();
    void SetLever(int id, bool value);

    Ref<Animator> leverAnimator;
    Ref<MeshRenderer> tankMeshRenderer;
    Ref<SceneObject> winVfxTemplate;
    Ref<SceneObject> failVfxTemplate;
    Ref<Transform> vfxSpawnPoint;  ///< Unset: the pump itself.
    float emptyWaterLevel = 0.52f;
    float fullWaterLevel = -0.14f;
    float fillTime = 0.8f;  ///< Seconds.
    std::string specialSoundStart;
    std::string specialSoundComplete;  ///< In place of the tank's usual one.
    Ref<LevelObjectDestructionHandler> destructionHandler;
    Direction pumpDirection = Direction::None;
    Ref<SpriteRenderer> wowSpriteRenderer;
    /// From the pump. Without a side the label shows above it.
    OrderedMap<Direction, Vector3> shifts{{Direction::None, {0, 6, -2}},
                                          {Direction::Down, {0, -6, -2}},
                                          {Direction::Up, {0, 6, -2}},
                                          {Direction::Right, {6, 0, -2}},
                                          {Direction::Left, {-6, 0, -2}}};
    std::shared_ptr<Material> waterMaterial;
    Ref<ParticleSystem> winVfx;
    Ref<ParticleSystem> failVfx;

    AUTHORED_FIELDS(Pump, Pipe, leverAnimator, tankMeshRenderer, winVfxTemplate, failVfxTemplate, vfxSpawnPoint,
                    emptyWaterLevel, fullWaterLevel, fillTime, specialSoundStart, specialSoundComplete,
                    destructionHandler, pumpDirection, wowSpriteRenderer);
};
ENUM_NAMES(Pump::Direction, None, Down, Up, Right, Left);

}  // namespace Drennick::Pipes
