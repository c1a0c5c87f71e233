#pragma once

#include "engine/engine.h"

namespace Engine {

class CommandBuffer;
class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };
ENUM_NAMES(CameraClearFlags, SolidColor, Depth, Nothing);

/// Whether a box in the world reaches into the volume that a view-projection matrix shows.
bool IsInViewVolume(const Matrix4& viewProjection, const Bounds& bounds);

/// An orthographic view along the object's +z. Cameras draw in rising order of depth.
/// The z of a screen or viewport point is its distance in front of the camera, in world units.
class Camera : public Component {
public:
    /// The first active camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The active ones, in drawing order.
    static std::vector<Ref<Camera>> All();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    float NearClipPlane() const { return nearClipPlane; }
    /// In degrees. Only calculations read it: the view has no perspective.
    float FieldOfView() const { return fieldOfView; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { targetTexture = std::move(value); }

    /// A wish that effects can make; every camera draws with a depth buffer anyway.
    void SetWantsDepthTexture(bool value) { wantsDepthTexture = value; }
    /// Takes the other's settings and world pose.
    void CopyFrom(const Camera& other);

    /// Of the target texture, or else of the screen.
    Vector2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const { return point * Vector3(PixelSize(), 1); }
    Vector3 ScreenToViewportPoint(Vector3 point) const { return point / Vector3(PixelSize(), 1); }
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// From the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    /// A buffer runs after the camera has cleared and before it draws the scene.
    void AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer) { commandBuffers.push_back(std::move(buffer)); }
    void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer) { std::erase(commandBuffers, buffer); }
    const std::vector<std::shared_ptr<CommandBuffer>>& CommandBuffers() const { return commandBuffers; }

    int ExecutionOrder() const override { return engineOrder; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    Vector2 ViewSize() const { return Vector2(Aspect(), 1) * (2 * orthographicSize); }

    float orthographicSize = 20;
    float depth = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float fieldOfView = 60;
    LayerMask cullingMask = LayerMask::Everything();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.749f, 0.914f, 0.961f, 1};
    bool wantsDepthTexture = false;
    std::shared_ptr<RenderTexture> targetTexture;
    std::vector<std::shared_ptr<CommandBuffer>> commandBuffers;

    AUTHORED_FIELDS(Camera, Component, orthographicSize, depth, nearClipPlane, farClipPlane, fieldOfView, cullingMask,
                    clearFlags, backgroundColor);
};

}  // namespace Engine
