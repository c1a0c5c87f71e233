#pragma once

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/input/pointer_handlers.h"
#include "framework/contracts/sound.h"
#include "level_world/input_camera/ray_cast_provider.h"
#include "level_world/sand_liquid/density_map.h"

namespace Engine {
class ParticleSystem;
}

namespace Drennick {

class MeshGenerator;

/// A disc that is missing from the sand field above it from the start.
class LevelSandHole : public Behaviour {
public:
    float Radius() const { return radius; }

private:
    float radius = 1;

    AUTHORED_FIELDS(LevelSandHole, Behaviour, radius);
};

/// A rectangle of sand, centred on its object, that the finger or a dragged hose end digs away.
/// It must be unrotated and at unit scale.
class LevelSandHandler : public Behaviour {
public:
    /// A dig thins the sand out to this many times its radius.
    static constexpr float RadiusMultiplier = 1.5f;
    /// The least seconds between two feedbacks.
    static constexpr float VfxTimeGap = 0.1f;

    LevelSandHandler();
    ~LevelSandHandler() override;

    /// Raised by every dig that thins sand which stays sand.
    Event<> OnCutOccured;

    bool CanDig() const { return canDig; }
    void SetCanDig(bool value) { canDig = value; }
    /// Lowers the grid round a world point, and leaves the mesh as it is.
    void CutInMap(Vector2 position, float radius);
    void DigUnderPointer(Vector2 screenPosition);

    const DensityMap& Map() const { return map; }
    /// In world units, whole cells.
    Vector2 Size() const { return {width, height}; }
    float CellSize() const { return cellSize; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void Input_OnPointerDown(const PointerEvent& event);
    void Input_OnDrag(const PointerEvent& event);
    void InputOnOnPointerUp(const PointerEvent& event);

    void CreateMap();
    void CreateFeedback();
    void PlayFeedback(Vector2 position);
    std::optional<Vector2> DigCentre(Vector2 screenPosition);
    bool IsObstacleOn(const Ray& ray);
    void Regenerate();

    std::unique_ptr<MeshGenerator> meshGenerator;
    Ref<MeshRenderer> walls;
    float width = 15;
    float height = 10;
    float cellSize = 0.8f;
    float digRadius = 2;
    Ref<SceneObject> effectTemplate;
    int xSegments = 0;
    int ySegments = 0;
    DensityMap map;
    float volumeOffset = 0.4f;
    Ref<ParticleSystem> digVfx;
    float vfxPlayTime = 0;
    Modules::General::SoundHandle digSound;
    bool canDig = true;
    bool playLoop = false;  ///< The touch is a drag.
    std::vector<std::string> digSounds{"digging_1", "digging_2", "digging_3", "digging_4", "digging_5"};
    ::HelperClasses::RayCastProvider hitTestProvider{100};

    AUTHORED_FIELDS(LevelSandHandler, Behaviour, walls, width, height, cellSize, digRadius, effectTemplate, canDig);
};

}  // namespace Drennick
