/*
 * Binds a track target to a live object and moves its value in and out as a `Vector4`. `Find`
 * locates the transform and, for field targets, the component and field; `Read` and `Write` then
 * switch on the kind settled there. Transform kinds go through setters, while plain fields are
 * accessed directly in memory by address and float count.
 */
#include "engine/animation/animated_property.h"

namespace Engine {
namespace {



/// Breadth first, so the nearest match wins over one inside a held prop.
Transform* FindBelow(Transform& root, const std::string& path) {
    // An empty path names the root itself.
    if (path.empty()) return &root;
    std::vector<Transform*> queue{&root};
    // Goes by index because the insert below can reallocate the queue; `at` refers to the
    // transform, not to the queue's slot, so it stays valid.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& at = *queue[i];
        if (const Ref<Transform> found = at.Find(path)) return found.Get();
        queue.insert(queue.end(), at.RawChildren().begin(), at.RawChildren().end());
    }
    return nullptr;
}

// Gives 0 for types not made of floats. `FindField` accepts those only if they are bool or int.
int FloatCountOf(const Field& field) {
    if (field.As<float>()) return 1;
    if (field.As<Vector2>()) return 2;
    if (field.As<Vector3>()) return 3;
    return field.As<Vector4>() || field.As<Color>() || field.As<Rect>() ? 4 : 0;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Find(Transform& root, const TrackTarget& target) {
    Transform* transform = FindBelow(root, target.object);
    if (!transform) return std::nullopt;
    if (target.kind == TrackTarget::Kind::Field) return FindField(transform->RawObject(), target);

    AnimatedProperty property;
    property.component = transform;
    property.kind = target.kind;
    property.isRect = dynamic_cast<RectTransform*>(transform) != nullptr;
    // `Rectangle` casts without a check, so a size target must be refused here for a plain
    // transform.
    if (target.kind == TrackTarget::Kind::Size && !property.isRect) return std::nullopt;
    return property;
}

std::optional<AnimatedProperty> AnimatedProperty::FindField(SceneObject& object, const TrackTarget& target) {
    for (const auto& candidate : object.Components()) {
        const TypeInfo* type = Types().Find(typeid(*candidate));
        // Matches the component's actual type by name, not its base classes, and the first match
        // wins.
        if (!type || type->name != target.component) continue;

        AnimatedProperty property;
        property.component = candidate.get();
        // Dereferenced without a test: `TrackTarget::FromData` has already checked that the type
        // has this field.
        property.field = *type->fields(*candidate).Find(target.field);
        property.floatCount = FloatCountOf(property.field);
        if (property.floatCount == 0 && !property.field.As<bool>() && !property.field.As<int>()) {
            throw ContentError(fmt::format("{}.{} cannot be animated", target.component, target.field));
        }
        return property;
    }
    return std::nullopt;
}

// The address tells apart two fields of one component; for the other kinds it stays at its
// default, and the kind decides.
bool AnimatedProperty::operator==(const AnimatedProperty& other) const {
    return component == other.component && kind == other.kind && field.address == other.field.address;
}

Vector4 AnimatedProperty::Read() const {
    switch (kind) {
        case TrackTarget::Kind::Position:
            // Mixes two sources: x and y are the anchored position, and z is the local one.
            // `Write` splits them the same way.
            if (isRect) return {Rectangle().AnchoredPosition(), Placement().LocalPosition().z, 0};
            return {Placement().LocalPosition(), 0};
        case TrackTarget::Kind::Rotation: return {Placement().LocalEulerAngles(), 0};
        case TrackTarget::Kind::Scale: return {Placement().LocalScale(), 0};
        case TrackTarget::Kind::Size: return {Rectangle().SizeDelta(), 0, 0};
        case TrackTarget::Kind::Active: return Vector4(Placement().RawObject().ActiveSelf() ? 1.0f : 0.0f);
        default: return ReadField();
    }
}

void AnimatedProperty::Write(Vector4 value) const {
    switch (kind) {
        case TrackTarget::Kind::Position:
            if (!isRect) return Placement().SetLocalPosition(value);
            Rectangle().SetAnchoredPosition(value);
            // The local position is read again after the anchored one is set, so that writing z
            // puts back the new x and y and not the old ones. It is skipped if z is already right.
            if (const Vector3 at = Placement().LocalPosition(); at.z != value.z) {
                Placement().SetLocalPosition({at.x, at.y, value.z});
            }
            return;
        case TrackTarget::Kind::Rotation: return Placement().SetLocalEulerAngles(value);
        case TrackTarget::Kind::Scale: return Placement().SetLocalScale(value);
        case TrackTarget::Kind::Size: return Rectangle().SetSizeDelta(value);
        // Only x counts, and exactly 0.5 is still off.
        case TrackTarget::Kind::Active: return Placement().RawObject().SetActive(value.x > 0.5f);
        default: return WriteField(value);
    }
}

Vector4 AnimatedProperty::ReadField() const {
    if (const bool* flag = field.As<bool>()) return Vector4(*flag ? 1.0f : 0.0f);
    if (const int* number = field.As<int>()) return Vector4(static_cast<float>(*number));
    Vector4 value(0);
    // Copies just the floats the field has: a `Vector2` fills x and y, and the rest stay 0. This
    // relies on the fields and `Vector4` holding their floats side by side.
    std::memcpy(&value.x, field.address, floatCount * sizeof(float));
    return value;
}

void AnimatedProperty::WriteField(Vector4 value) const {
    // Goes through the setter instead of writing the flag in memory, and returns before
    // `OnFieldsAnimated`.
    if (field.name == "enabled") return component->SetEnabled(value.x > 0.5f);
    if (bool* flag = field.As<bool>()) {
        *flag = value.x > 0.5f;
    } else if (int* number = field.As<int>()) {
        *number = Mathf::RoundToInt(value.x);
    } else {
        std::memcpy(field.address, &value.x, floatCount * sizeof(float));
    }
    // Called after the new value is in place, so the component can react to it.
    component->OnFieldsAnimated();
}

}  // namespace Engine
