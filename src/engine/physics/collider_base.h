#pragma once

#include "engine/engine.h"

namespace Engine {

/// How a surface rubs and bounces. Of two that touch, frictions are averaged geometrically.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;

    AUTHORED_RECORD(PhysicsMaterial, friction, bounciness);
};

/// What 3D and 2D colliders have in common.
class ColliderBase : public Component {
public:
    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial& GetPhysicsMaterial() const { return material; }
    void SetPhysicsMaterial(const PhysicsMaterial& value);

    /// Keeps the two from touching or reporting each other. It holds across deactivation.
    void IgnoreCollision(ColliderBase& other, bool ignore = true);
    bool Ignores(const ColliderBase& other) const;

    int Layer() const { return sceneObject->Layer(); }
    int ExecutionOrder() const override { return engineOrder; }
    void OnFieldsAnimated() override { MarkChanged(); }

    /// Counts the changes to the shape and the settings.
    unsigned Revision() const { return revision; }
    /// Counts the changes to the settings alone: after one, a shape is made anew rather than refitted.
    unsigned SettingsRevision() const { return settingsRevision; }
    /// Numbers this stay in the physics world, in order of activation; 0 while the collider is out of it.
    uint64_t Serial() const { return serial; }

protected:
    void MarkChanged();
    /// Only the geometry changed: its size, offset or outline.
    void MarkReshaped();

    /// The nearest enabled `Body` on this object or above it.
    template <class Body>
    Body* FindBody() const {
        for (const Transform* at = &sceneObject->RawTransform(); at; at = at->RawParent()) {
            for (const auto& component : at->RawObject().Components()) {
                if (typeid(*component) == typeid(Body) && component->Enabled())
                    return static_cast<Body*>(component.get());
            }
        }
        return nullptr;
    }

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    PhysicsMaterial material;

    std::vector<Ref<ColliderBase>> ignored;
    unsigned revision = 1;
    unsigned settingsRevision = 1;
    uint64_t serial = 0;

    AUTHORED_FIELDS(ColliderBase, Component, isTrigger, material);
};

}  // namespace Engine
