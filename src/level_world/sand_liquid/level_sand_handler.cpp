/*
 * Runs a field of sand that the player digs away. The sand is a grid of densities: pointer events
 * pass through DigUnderPointer, which gets a centre from DigCentre, lowers the nodes around it in
 * CutInMap and has the mesh rebuilt from the whole map. Sound, particles and vibration follow from
 * what CutInMap reports as a real cut. The map has to exist before anything is cut, and the input
 * handlers added on creation are taken off again on destruction.
 */
#include "level_world/sand_liquid/level_sand_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/sand_liquid/level_sand_obstacle.h"
#include "level_world/sand_liquid/mesh_generator.h"
#include "level_world/sand_liquid/sand_levels_data.h"
#include "puzzle/puzzle_services.h"

namespace Drennick {

using Kestro::Services::DataHub;
using Kestro::Services::ServicesHub;

LevelSandHandler::LevelSandHandler() = default;
// Defined here, where MeshGenerator is a complete type, as its deletion requires.
LevelSandHandler::~LevelSandHandler() = default;

void LevelSandHandler::OnCreated() {
    CreateMap();
    volumeOffset = DataHub::Instance()->SandLevelsData()->SandVolumeOffset();
    meshGenerator = std::make_unique<MeshGenerator>(GetComponent<MeshRenderer>(), walls,
                                                    GetComponent<PolygonCollider2D>(), volumeOffset);
    // Uses the size that CreateMap has rounded up to whole cells.
    if (const auto box = GetComponentInChildren<BoxCollider2D>(true)) box->SetSize({width, height});
    // Holes placed in the scene are cut before the first mesh is built. The effect does not exist
    // yet, so they make no dust or vibration.
    for (const Ref<LevelSandHole>& hole : GetComponentsInChildren<LevelSandHole>(true)) {
        CutInMap(Vector2(hole->GetTransform()->Position()), hole->Radius());
    }
    Regenerate();

    const auto input = ServicesHub::Instance()->Input();
    input->OnPointerDown.Add(this, &LevelSandHandler::Input_OnPointerDown);
    input->OnPointerUp.Add(this, &LevelSandHandler::InputOnOnPointerUp);
    input->OnDrag.Add(this, &LevelSandHandler::Input_OnDrag);
    CreateFeedback();
}

void LevelSandHandler::OnDestroyed() {
    const auto input = ServicesHub::Instance()->Input();
    input->OnPointerDown.Remove(this, &LevelSandHandler::Input_OnPointerDown);
    input->OnPointerUp.Remove(this, &LevelSandHandler::InputOnOnPointerUp);
    input->OnDrag.Remove(this, &LevelSandHandler::Input_OnDrag);
    ServicesHub::Instance()->Sounds()->Stop(digSound);
}

void LevelSandHandler::CreateMap() {
    // A width of 1 with cells of 0.3 gives 4 segments, and the width becomes 1.2.
    xSegments = int(std::ceil(width / cellSize));
    ySegments = int(std::ceil(height / cellSize));
    width = cellSize * float(xSegments);
    height = cellSize * float(ySegments);
    map = DensityMap(xSegments, ySegments, 1);
    for (int x = 0; x < xSegments; ++x) {
        for (int y = 0; y < ySegments; ++y) {
            const bool isRim = x == 0 || y == 0 || x == xSegments - 1 || y == ySegments - 1;
            // The rim starts half full, so only a cut that gives a value below 0.5 changes it.
            if (isRim) map.At(x, y) = 0.5f;
        }
    }
}

void LevelSandHandler::CreateFeedback() {
    if (effectTemplate) {
        const Ref<SceneObject> effect = Instantiate(effectTemplate, GetTransform());
        digVfx = effect->GetComponentInChildren<ParticleSystem>(true);
        if (digVfx) digVfx->Stop();
    }
    const auto sounds = ServicesHub::Instance()->Sounds();
    // Started and paused at once, so that digging only has to resume this one handle.
    digSound = sounds->Play("Diging_loop");
    sounds->Pause(digSound);
}

void LevelSandHandler::CutInMap(Vector2 position, float radius) {
    const float reach = radius * RadiusMultiplier;
    const Vector2 centre = Vector2(GetTransform()->Position());
    bool cut = false;
    for (int x = 0; x < xSegments; ++x) {
        for (int y = 0; y < ySegments; ++y) {
            const float distance = glm::distance(position, centre + map.NodePosition(x, y, cellSize));
            if (distance >= reach) continue;
            // Runs from 0 at the centre to nearly 1 at the edge. With a reach of 2, a node at
            // distance 1 gets 0.5.
            const float value = distance / reach;
            float& node = map.At(x, y);
            // Nodes only ever go down: one that is already at 0.3 is not filled up to 0.5 by a
            // later, more distant cut.
            if (value >= node) continue;
            node = value;
            // Only a change near the edge of the reach counts as a cut, for instance 0.75 at
            // distance 1.5 of 2. Digging again on the same spot lowers nothing, so it stays
            // silent.
            if (value > 0.7f) cut = true;
        }
    }
    if (!cut) return ServicesHub::Instance()->Sounds()->Pause(digSound);
    // The gap limits only the feedback; OnCutOccured is raised for every cut.
    if (Time::Now() - vfxPlayTime > VfxTimeGap && digVfx) PlayFeedback(position);
    OnCutOccured.Raise();
}

void LevelSandHandler::PlayFeedback(Vector2 position) {
    digVfx->GetTransform()->SetPosition({position.x, position.y, 0});
    digVfx->Play();
    vfxPlayTime = Time::Now();
    Pipes::Vibrate(Pipes::HapticType::Selection);
    const auto sounds = ServicesHub::Instance()->Sounds();
    // A drag resumes the loop, while a single press plays one random sound.
    if (playLoop) return sounds->Unpause(digSound);
    sounds->Play(digSounds[std::size_t(Random::Index(digSounds.size()))]);
}

void LevelSandHandler::DigUnderPointer(Vector2 screenPosition) {
    if (!canDig) return;
    const std::optional<Vector2> centre = DigCentre(screenPosition);
    if (!centre) return;
    CutInMap(*centre, digRadius);
    // The map is only data until this call, which carries the cut over to the mesh.
    Regenerate();
}

std::optional<Vector2> LevelSandHandler::DigCentre(Vector2 screenPosition) {
    const auto input = ServicesHub::Instance()->Input();
    // A dragged hose digs its own way, through rocks and beyond the field too.
    if (input->IsDraggingHose()) return Vector2(input->CurrentHosePosition());

    // The game camera is the main one.
    const Ref<Camera> camera = Camera::Main();
    // Tested before the position, so a press on an obstacle digs nothing even within the field.
    if (IsObstacleOn(camera->ScreenPointToRay(screenPosition))) return std::nullopt;
    const Vector2 point(camera->ScreenToWorldPoint(Vector3(screenPosition, 0)));
    const Vector2 offset = point - Vector2(GetTransform()->Position());
    // A field 4 wide with a dig radius of 1 gives 2.5, so a press less than 0.5 outside the edge
    // still digs.
    const Vector2 halfReach = (Vector2(width, height) + digRadius) / 2.0f;
    if (std::abs(offset.x) >= halfReach.x || std::abs(offset.y) >= halfReach.y) return std::nullopt;
    return point;
}

bool LevelSandHandler::IsObstacleOn(const Ray& ray) {
    const std::vector<Utils::Hit2DTestResult> hits = hitTestProvider.Cast2D(ray);
    if (hits.empty() || !hits.front().Collider) return false;
    // Only the first hit decides: an obstacle behind another collider does not stop the digging.
    const Ref<Collider2D>& nearest = hits.front().Collider;
    if (!nearest->GetTransform()->Parent()) return false;
    return bool(nearest->GetComponentInParent<LevelSandObstacle>(true));
}

void LevelSandHandler::Regenerate() {
    meshGenerator->GenerateMesh(map, cellSize);
}

void LevelSandHandler::Input_OnPointerDown(const PointerEvent& event) {
    // Set before digging, because PlayFeedback reads it during the cut.
    playLoop = false;
    DigUnderPointer(event.position);
}

void LevelSandHandler::Input_OnDrag(const PointerEvent& event) {
    playLoop = true;
    DigUnderPointer(event.position);
}

void LevelSandHandler::InputOnOnPointerUp(const PointerEvent&) {
    // The loop is paused and not stopped, so the next drag can resume it.
    ServicesHub::Instance()->Sounds()->Pause(digSound);
}

}  // namespace Drennick
