/*
 * Keeps the active cameras in a shared set, which they join and leave as they are activated and
 * deactivated, and converts between world, viewport and screen space for an orthographic view. The
 * view matrix and the point conversions both work from the object's position and rotation, so they
 * have to stay in agreement.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/texture.h"

namespace Engine {
namespace {

/// By instance id, so that cameras of one depth draw in creation order.
struct ActiveCameras {
    std::set<Ref<Camera>> cameras;
};

}  // namespace

bool IsInViewVolume(const Matrix4& viewProjection, const Bounds& bounds) {
    // Clip space runs from -1 to 1 on each axis, which is a cube of side 2 about the origin.
    return bounds.Transformed(viewProjection).Intersects({Vector3(0), Vector3(2)});
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Slot<ActiveCameras>().cameras) {
        if (camera->sceneObject->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    const std::set<Ref<Camera>>& active = Slot<ActiveCameras>().cameras;
    std::vector<Ref<Camera>> cameras(active.begin(), active.end());
    // Stable, so cameras of equal depth keep the order of the set.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::OnActivated() {
    Slot<ActiveCameras>().cameras.emplace(this);
}

void Camera::OnDeactivated() {
    Slot<ActiveCameras>().cameras.erase(Ref<Camera>(this));
}

// The command buffers and the wish for a depth texture are not taken over; the target texture is
// shared.
void Camera::CopyFrom(const Camera& other) {
    orthographicSize = other.orthographicSize;
    depth = other.depth;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    fieldOfView = other.fieldOfView;
    cullingMask = other.cullingMask;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    targetTexture = other.targetTexture;
    GetTransform()->SetPosition(other.GetTransform()->Position());
    GetTransform()->SetRotation(other.GetTransform()->Rotation());
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = sceneObject->RawTransform();
    const Quaternion back = glm::inverse(transform.Rotation());
    // Equals rotating back after subtracting the position. The object's scale is left out, so it
    // cannot stretch the view.
    return Trs(back * -transform.Position(), back, Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = ViewSize() / 2.f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = MultiplyPoint(ViewMatrix(), point);
    // At an orthographic size of 20 the view is 40 high, so a point 10 above the centre gets y =
    // 10 / 40 + 0.5 = 0.75.
    return {Vector2(seen) / ViewSize() + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Transform& transform = sceneObject->RawTransform();
    return transform.Position() + transform.Rotation() * Vector3((Vector2(point) - 0.5f) * ViewSize(), point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return {ScreenToWorldPoint({point, nearClipPlane}), GetTransform()->Forward()};
}

}  // namespace Engine
