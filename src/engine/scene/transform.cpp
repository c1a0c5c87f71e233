/*
 * Keeps a tree of transforms and derives world values from local position, rotation and scale.
 * World matrices are cached: a change marks the transform and its descendants stale, and the next
 * LocalToWorld rebuilds the matrix after refreshing the parents above it. World setters convert
 * their value into the parent's space and then use the local setters. SetParent relinks, restores
 * the world pose if asked, and only then refreshes activity and notifies components.
 */
#include "engine/scene/transform.h"

#include "engine/core/runtime.h"
#include "engine/scene/move_count.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constinit std::uint64_t moveCount = 0;

Vector3 Reciprocal(Vector3 v) {
    // A zero component gives 0 instead of a division by zero: (2, 0, 4) becomes (0.5, 0, 0.25).
    return {v.x == 0 ? 0 : 1 / v.x, v.y == 0 ? 0 : 1 / v.y, v.z == 0 ? 0 : 1 / v.z};
}

/// The rotation as it looks through a parent of this scale: a mirror reverses the turns about the other two axes.
Quaternion Mirrored(Quaternion q, Vector3 scale) {
    // A scale of (-1, 1, 1) keeps the turn about x and reverses those about y and z. With (-1, -1,
    // 1) only the turn about z is kept.
    const Vector3 s(Mathf::Sign(scale.x), Mathf::Sign(scale.y), Mathf::Sign(scale.z));
    return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

Quaternion ToLocalRotation(const Transform* parent, Quaternion rotation) {
    if (!parent) return rotation;
    // Undoes Rotation() from the root down: the ancestors' turns go first, then the parent's own
    // turn, then its mirroring. Mirroring twice by the same signs changes nothing, so Mirrored
    // serves as its own inverse.
    const Quaternion inGrandparent = ToLocalRotation(parent->RawParent(), rotation);
    return Mirrored(glm::inverse(parent->LocalRotation()) * inGrandparent, parent->LocalScale());
}

}  // namespace

std::uint64_t TransformMoveCount() {
    return moveCount;
}

void Transform::SetLocalPosition(Vector3 value) {
    Place(value);
    // Runs even when the position is unchanged, unlike the marking in Place.
    OnLocalPositionSet();
}

void Transform::Place(Vector3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion value) {
    // Normalizing here keeps rounding errors from building up when Rotate multiplies onto the
    // stored value again and again.
    localRotation = glm::normalize(value);
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

Quaternion Transform::Rotation() const {
    Quaternion rotation = localRotation;
    for (const Transform* up = parent; up; up = up->parent) {
        rotation = up->localRotation * Mirrored(rotation, up->localScale);
    }
    return rotation;
}

Vector3 Transform::LossyScale() const {
    // Taking the world rotation out of the matrix leaves the scale on the diagonal. Skew ends up
    // off the diagonal and is dropped.
    const glm::mat3 unturned = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(ToLocalRotation(parent, value));
}

const Matrix4& Transform::LocalToWorld() const {
    UpdateWorld();
    return world;
}

Matrix4 Transform::WorldToLocal() const {
    // Built from the inverted parts, since a matrix with a zero scale has no inverse. The result
    // is not cached, so each call walks up to the root.
    const Matrix4 undo = glm::scale(Matrix4(1), Reciprocal(localScale)) * glm::mat4_cast(glm::inverse(localRotation)) *
                         glm::translate(Matrix4(1), -localPosition);
    return parent ? undo * parent->WorldToLocal() : undo;
}

void Transform::UpdateWorld() const {
    if (!isWorldStale) return;
    world = Trs(localPosition, localRotation, localScale);
    if (parent) world = parent->LocalToWorld() * world;
    isWorldStale = false;
}

// The descendants of a stale transform are all stale already.
void Transform::MarkMoved() {
    // This early stop holds because UpdateWorld refreshes the parent before the child, so a fresh
    // child cannot sit below a stale parent.
    if (std::exchange(isWorldStale, true)) return;
    // Counts changes from fresh to stale: two moves with no read of the world matrix in between
    // count once.
    ++moveCount;
    for (Transform* child : children) child->MarkMoved();
}

void Transform::SetParent(const Ref<Transform>& newParent, bool keepWorldPose) {
    if (newParent.Get() == parent || isDying) return;
    // IsChildOf is also true for the transform itself, so making it its own parent throws too.
    if (newParent && newParent->IsChildOf(this)) throw InvalidOperationError("An object cannot be its own ancestor");
    if (sceneObject->IsTemplate() || (newParent && newParent->RawObject().IsTemplate())) {
        throw InvalidOperationError("A template's hierarchy cannot be changed");
    }

    // The world pose has to be read before Link, which changes the parent it is derived from.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Link(newParent.Get());
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, LossyScale shows what the ancestors contribute. A former
        // world scale of 6 under a parent scale of 2 then gives 6 * 1/2 = 3. The rotation must be
        // set by now, as LossyScale depends on it.
        SetLocalScale(Vector3(1));
        SetLocalScale(scale * Reciprocal(LossyScale()));
    }
    // Collected as references beforehand, so a component that vanishes during the refresh or an
    // earlier callback is skipped below.
    const std::vector<Ref<Component>> moved = GetComponentsInChildren<Component>(true);
    Scene::RefreshActivity(*sceneObject);
    for (const Ref<Component>& component : moved) {
        if (component) Guarded(component.Get(), [&] { component->OnParentChanged(); });
    }
}

void Transform::Link(Transform* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    ++Slot<Scene>().revision;
    MarkMoved();
    FitToParent();
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return ancestor.Get() == this || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw OutOfRangeError(Describe() + " has no child " + std::to_string(index));
    return children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        // Names need not be unique: if the first "Arm" has no "Hand", the search goes on to the
        // next "Arm".
        if (child->sceneObject->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // The count is read after the removal, so the largest allowed index is the end of the list. Of
    // four siblings three remain, and any index from 3 up puts this one last.
    parent->children.insert(parent->children.begin() + Mathf::Clamp(index, 0, parent->ChildCount()), this);
}

void Transform::CopyPlacement(const Transform& original) {
    // Writes the fields directly, so OnLocalPositionSet does not run for a copy.
    localPosition = original.localPosition;
    localRotation = original.localRotation;
    localScale = original.localScale;
    MarkMoved();
}

void Transform::FitChildren() {
    for (Transform* child : children) child->FitToParent();
}

}  // namespace Engine
