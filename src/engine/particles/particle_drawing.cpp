/*
 * Draws the living particles either as quads facing the view or, when a mesh is set, as copies of
 * it. Both ways bring the particles into the world first and hand over one combined batch instead
 * of one draw per particle. Size over life is applied through `SizeOf`, which the bounds use too.
 */
#include "engine/particles/particle_system.h"

namespace Engine {
namespace {

/// A tumbling flake never gets thinner than this share of its height, or it would flicker.
constexpr float thinnestFlake = 0.15f;

/// The way that a sprite's top points on the screen. An aligned one flies bottom first, as a drop does.
Vector2 UpOf(const Particle& particle, Vector2 screenVelocity, bool isAligned) {
    const Vector2 tail = isAligned ? -Normalized(screenVelocity) : Vector2(0);
    // A particle that hardly moves on screen has no direction to align to and stands upright.
    const Vector2 up = tail == Vector2(0) ? Vector2(0, 1) : tail;
    const float cosine = std::cos(particle.rotation * Mathf::degToRad);
    const float sine = std::sin(particle.rotation * Mathf::degToRad);
    // Turns counter-clockwise: at 90 degrees an up of (0, 1) becomes (-1, 0).
    return {up.x * cosine - up.y * sine, up.x * sine + up.y * cosine};
}

}  // namespace

Bounds ParticleSystem::GetBounds() const {
    if (particles.empty()) return {sceneObject->RawTransform().Position()};
    // Starts at a particle, since a default box would stretch the bounds to the origin.
    Bounds bounds{particles.front().position};
    for (const Particle& particle : particles) bounds.Encapsulate(Bounds{particle.position, Vector3(SizeOf(particle))});
    return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty()) return;
    if (mesh) return DrawMeshes(list);
    DrawSprites(list);
}

void ParticleSystem::DrawSprites(DrawList& list) const {
    const Matrix4 toWorld = ParticlesToWorld();
    const float unit = UnitOf(toWorld);
    const float aspect = sprite ? sprite->Size().y / sprite->Size().x : 1;
    const auto inWorld = [&](Vector2 onScreen) { return list.Right() * onScreen.x + list.Up() * onScreen.y; };

    std::vector<BatchVertex> corners;
    corners.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        // `EmitStream` ages newborns after the dead have been erased, so a very short-lived one
        // can still be in the list.
        if (particle.remainingLifetime <= 0) continue;
        const Vector3 velocity = MultiplyVector(toWorld, particle.velocity);
        const Vector2 screenVelocity(glm::dot(velocity, list.Right()), glm::dot(velocity, list.Up()));
        const Vector2 up = UpOf(particle, screenVelocity, align || stretch > 0);
        const float width = SizeOf(particle) * unit;
        // A tumble of 60 degrees halves the height; at 90 the cosine is 0 and the lower limit
        // holds.
        const float flatness = std::max(thinnestFlake, std::abs(std::cos(particle.tumble * Mathf::degToRad)));
        // Stretch adds length by speed on screen: with height 0.2, stretch 0.1 and speed 5 the
        // quad is 0.7 tall.
        const float height = width * aspect * flatness + stretch * glm::length(screenVelocity);

        Color tint = particle.startColor * colorOverLife.Evaluate(particle.Progress());
        if (!alphaOverLife.IsEmpty()) tint.a *= Mathf::Clamp01(alphaOverLife.Evaluate(particle.Progress()));
        const Vector3 centre = MultiplyPoint(toWorld, particle.position);
        // The sprite's right is its up turned a quarter clockwise: (0, 1) gives (1, 0).
        const Vector3 x = inWorld(Vector2(up.y, -up.x) * width);
        const Vector3 y = inWorld(up * height);
        // A unit quad around zero, so that scaling its corners by `x` and `y` keeps it centred on
        // the particle. The loop below moves just the four vertices added here.
        AppendQuad(corners, {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, tint);
        for (BatchVertex& corner : std::span(corners).last(4)) {
            corner.position = centre + x * corner.position.x + y * corner.position.y;
        }
    }
    list.AddQuads(corners, {SharedMaterial().get(), sprite ? sprite->texture.get() : nullptr, &GetPropertyBlock(), {}});
}

// Merged into one mesh, so that a shower of coins costs the draws of one. Each takes the build that its size on
// screen needs, as a model's renderer does.
void ParticleSystem::DrawMeshes(DrawList& list) {
    const Matrix4 toWorld = ParticlesToWorld();
    const float pixelsPerUnit = list.PixelsPerUnit() * UnitOf(toWorld);
    mergedMesh.Clear();
    for (const Particle& particle : particles) {
        const float scale = SizeOf(particle);
        if (particle.remainingLifetime <= 0 || scale <= 0) continue;
        // The right factor acts first: the mesh tumbles about its own x axis, then turns about z.
        const Quaternion turn = AngleAxis(particle.rotation, Axis::forward) * AngleAxis(particle.tumble, Axis::right);
        // Vertices are appended already placed in the world, which is why the merged mesh is drawn
        // with the identity below.
        mergedMesh.Append(mesh->ForScreen(pixelsPerUnit * scale),
                          toWorld * Trs(particle.position, turn, Vector3(scale)));
    }
    for (int part = 0; part < mergedMesh.SubMeshCount(); ++part) {
        list.AddMesh(mergedMesh, part, Matrix4(1), *SharedMaterial(), &GetPropertyBlock());
    }
}

}  // namespace Engine
