/*
 * Changes single axes of a transform's position, and resets, scales or stretches a transform as a
 * whole. The axis setters read the whole position, replace one component in a copy and write it
 * back, so the other two keep their values. GlobalReset relies on SetGlobalScale, which reaches
 * the world scale by way of the local one.
 */
#include "framework/extensions/transform_extension.h"

#include "framework/extensions/vector_extension.h"

namespace Modules::General::TransformExtension {

void SetLocalPositionX(const Ref<Transform>& t, float x) {
    t->SetLocalPosition(VectorExtension::SetX(t->LocalPosition(), x));
}

void SetLocalPositionY(const Ref<Transform>& t, float y) {
    t->SetLocalPosition(VectorExtension::SetY(t->LocalPosition(), y));
}

void SetLocalPositionZ(const Ref<Transform>& t, float z) {
    t->SetLocalPosition(VectorExtension::SetZ(t->LocalPosition(), z));
}

void SetGlobalPositionX(const Ref<Transform>& t, float x) {
    t->SetPosition(VectorExtension::SetX(t->Position(), x));
}

void SetGlobalPositionY(const Ref<Transform>& t, float y) {
    t->SetPosition(VectorExtension::SetY(t->Position(), y));
}

void SetGlobalPositionZ(const Ref<Transform>& t, float z) {
    t->SetPosition(VectorExtension::SetZ(t->Position(), z));
}

std::string FullTransformName(const Ref<Transform>& t) {
    return t ? "/" + t->GetObject()->Path() : "";
}

}  // namespace Modules::General::TransformExtension

namespace Modules::General::EngineClassesExtension {

void LocalReset(const Ref<Transform>& transform, float z) {
    transform->SetLocalPosition({0, 0, z});
    transform->SetLocalRotation(Quaternion());
    transform->SetLocalScale(Vector3(1));
}

void GlobalReset(const Ref<Transform>& transform, float z) {
    transform->SetPosition({0, 0, z});
    transform->SetRotation(Quaternion());
    SetGlobalScale(transform, Vector3(1));
}

void SetGlobalScale(const Ref<Transform>& transform, Vector3 scale) {
    // With the local scale at 1, LossyScale tells what the ancestors alone contribute. If that is
    // 2 and the wanted scale is 3, the local scale becomes 1.5.
    transform->SetLocalScale(Vector3(1));
    Vector3 inherited = transform->LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Keeps the divisor from being zero on an axis that an ancestor has flattened; a wanted 0
        // there would otherwise give NaN.
        if (Mathf::Approximately(inherited[axis], 0)) inherited[axis] = Mathf::epsilon;
    }
    transform->SetLocalScale(scale / inherited);
}

void FillParent(const Ref<Transform>& transform) {
    const Ref<RectTransform> rectangle = transform.As<RectTransform>();
    if (!rectangle) return;
    rectangle->SetAnchorMin(Vector2(0));
    rectangle->SetAnchorMax(Vector2(1));
    // With the anchors at the parent's opposite corners, zero offsets put the edges on the
    // parent's.
    rectangle->SetOffsets(Vector2(0), Vector2(0));
    rectangle->SetLocalScale(Vector3(1));
}

}  // namespace Modules::General::EngineClassesExtension
