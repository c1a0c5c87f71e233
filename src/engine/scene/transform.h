#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// An object's place: in the hierarchy, and in space.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The world scale, as far as a skewed hierarchy has one; negative where it is mirrored.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * Axis::right; }
    Vector3 Up() const { return Rotation() * Axis::up; }
    Vector3 Forward() const { return Rotation() * Axis::forward; }

    const Matrix4& LocalToWorld() const;
    /// An axis of scale 0 maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 TransformVector(Vector3 vector) const { return MultiplyVector(LocalToWorld(), vector); }
    Vector3 InverseTransformPoint(Vector3 point) const { return MultiplyPoint(WorldToLocal(), point); }
    Vector3 InverseTransformVector(Vector3 vector) const { return MultiplyVector(WorldToLocal(), vector); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::inverse(Rotation()) * direction; }

    Ref<Transform> Parent() const { return parent; }
    /// Becomes the last child; a null parent makes it a root.
    void SetParent(const Ref<Transform>& newParent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> GetChild(int index) const;
    /// A snapshot, safe to walk while changing the hierarchy.
    std::vector<Ref<Transform>> Children() const { return {children.begin(), children.end()}; }
    /// A descendant by its path, "Arm/Hand", active or not.
    Ref<Transform> Find(std::string_view path) const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Unchecked access for the engine's own walks, during which no game code runs.
    Transform* RawParent() const { return parent; }
    const std::vector<Transform*>& RawChildren() const { return children; }
    SceneObject& RawObject() const { return *sceneObject; }

protected:
    virtual void CopyPlacement(const Transform& original);
    virtual void OnLocalPositionSet() {}
    /// The parent has changed, or its rectangle has.
    virtual void FitToParent() {}
    void FitChildren();
    /// Moves without `OnLocalPositionSet`.
    void Place(Vector3 position);

private:
    friend class Scene;

    void Link(Transform* newParent);
    void MarkMoved();
    void UpdateWorld() const;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition{0};
    Quaternion localRotation;
    Vector3 localScale{1};
    mutable Matrix4 world;
    mutable bool isWorldStale = true;
};

}  // namespace Engine
