#pragma once

#include "engine/particles/emission_shape.h"
#include "engine/particles/particle.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/phase_list.h"

namespace Engine {

class Collider;

/// How particles meet 2D colliders. They bounce off solid ones and pass through triggers.
struct ParticleCollision {
    LayerMask layers = LayerMask::Everything();
    float bounce = 0.3f;
    float friction = 0.1f;   ///< The share of the speed along the surface that a hit takes.
    float lifetimeLoss = 0;  ///< The share of the whole lifetime that a hit takes.
    bool report = false;     ///< Whether listeners hear of hits.

    AUTHORED_RECORD(ParticleCollision, layers, bounce, friction, lifetimeLoss, report);
};

/// Emits, moves and draws sprite or mesh particles. Deactivation stops and clears it.
class ParticleSystem : public Renderer {
public:
    /// Starts a run, which emits from the next particle update on. A loop that is emitting just goes on.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles that are out live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits at once, playing or not.
    void Emit(int count);
    bool IsEmitting() const { return isEmitting; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

    bool IsLooping() const { return loop; }
    /// Switched off, it finishes the current cycle.
    void SetLooping(bool value) { loop = value; }
    void SetPrewarm(bool value) { prewarm = value; }
    void SetStartColor(Color value) { color = {{value}}; }
    void SetColorOverLifetime(Gradient value) { colorOverLife = std::move(value); }
    const EmissionShape& Shape() const { return shape; }
    /// Emits from the surfaces of these meshes, as they are posed at each birth, instead of from the shape.
    void SetShapeMeshes(const std::vector<Ref<MeshRenderer>>& renderers) { surface = EmissionSurface(renderers); }

    /// The live particles, oldest first, to read and change. Valid until the next emission, update or `Clear`.
    std::span<Particle> Particles() { return particles; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// This frame's hits on the colliders of an object or of its body, in the particles' order.
    std::vector<ParticleHit> HitsOn(const Ref<SceneObject>& object) const;

    int TriggerSlotCount() const { return triggerSlots; }
    void SetTriggerCollider(int slot, Ref<Collider> collider);
    /// Indices into `Particles()`, for `OnParticleOverlap`.
    std::vector<int> EnteredParticles() const { return entered; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    using Loop = PhaseList<ParticleSystem, FramePhase::Particles>;
    friend Loop;

    void OnActivated() override;
    void OnDeactivated() override;
    const char* DefaultMaterialPath() const override { return mesh ? "Materials/ToonNoShadow" : "Materials/Sprite"; }

    void Tick();
    void Prewarm();
    void Step(float seconds);
    void Move(Particle& particle, Vector3 acceleration, float seconds);
    void RunEmission(float seconds);
    void EmitBursts(float from, float to);
    void EmitStream(float seconds);
    Particle* Spawn();
    Vector3 PickDirection(Vector3 fromCentre) const;

    void Collide(Particle& particle, Vector3 from);
    void ReportHits();
    void ReportTriggers();

    void DrawSprites(DrawList& list) const;
    void DrawMeshes(DrawList& list);

    /// The space that sizes and speeds are authored in.
    Matrix4 EmitterToWorld() const;
    /// The space that particles live in.
    Matrix4 ParticlesToWorld() const { return local ? EmitterToWorld() : Matrix4(1); }
    static float UnitOf(const Matrix4& space);
    float SizeOf(const Particle& particle) const;
    std::vector<Ref<ParticleSystem>> Family(bool withChildren);

    bool playOnActivate = true;
    bool loop = false;
    bool prewarm = false;
    bool local = false;
    bool scaleShapeOnly = false;
    bool unscaledTime = false;
    float duration = 1;
    float delay = 0;
    int maxParticles = 300;

    float rate = 0;
    float rateOverDistance = 0;
    RandomRange burst;
    OrderedMap<float, RandomRange> bursts;
    EmissionShape shape;
    Vector3 direction = Axis::up;
    float spread = 0;
    bool radial = false;

    RandomRange lifetime{1, 1};
    RandomRange speed;
    RandomRange size{1, 1};
    RandomRange rotation;
    RandomRange spin;
    RandomRange tumble;
    ColorChoice color;

    float gravity = 0;
    float drag = 0;
    float sway = 0;
    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Mesh> mesh;
    bool align = false;
    float stretch = 0;

    std::optional<ParticleCollision> collision;
    int triggerSlots = 0;

    std::vector<Particle> particles;
    EmissionSurface surface;
    OrderedMap<int, Ref<Collider>> triggerColliders;
    std::vector<ParticleHit> hits;
    std::vector<int> entered;
    Mesh mergedMesh;
    std::optional<Vector3> lastPosition;
    float time = 0;  ///< Within the cycle; negative during the delay.
    float owed = 0;  ///< The fraction of a particle that the rates have yet to emit.
    bool isEmitting = false;
    bool needsPrewarm = false;
    bool isListed = false;

    AUTHORED_FIELDS(ParticleSystem, Renderer, playOnActivate, loop, prewarm, local, scaleShapeOnly, unscaledTime,
                    duration, delay, maxParticles, rate, rateOverDistance, burst, bursts, shape, direction, spread,
                    radial, lifetime, speed, size, rotation, spin, tumble, color, gravity, drag, sway, sizeOverLife,
                    alphaOverLife, colorOverLife, sprite, mesh, align, stretch, collision, triggerSlots);
};

}  // namespace Engine
