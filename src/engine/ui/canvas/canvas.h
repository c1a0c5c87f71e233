#pragma once

#include "engine/render/drawable.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    Camera,   ///< Fills its camera's view, and sorts among that camera's renderers.
    Overlay,  ///< Fills the screen above every camera. World units are pixels.
    World     ///< Stays where it is put, like any renderer, and takes no touches.
};
ENUM_NAMES(CanvasMode, Camera, Overlay, World);

/// Draws the graphics below it in hierarchy order. Inside another canvas it only adds a sorting of its own.
class Canvas : public Drawable {
public:
    Ref<RectTransform> GetRectTransform() const;
    Ref<Canvas> RootCanvas() const;
    bool IsRoot() const { return RootCanvas() == this; }

    // These three are the root's.
    CanvasMode Mode() const;
    /// The camera that was set; failing that, the topmost that draws the canvas's layer, or else the overlay's.
    Ref<Camera> WorldCamera() const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    void SetWorldCamera(const Ref<Camera>& value);

    /// A nested canvas's sorting layer and order count only while this is on.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    Vector2 WorldToScreen(Vector3 point) const;
    Ray ScreenToRay(Vector2 screenPosition) const;

    /// Sizes and places a root canvas to cover the screen. Runs by itself on activation and before each layout.
    void FitToScreen();
    void Draw(DrawList& list) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    CanvasMode mode = CanvasMode::Camera;
    Ref<Camera> camera;
    /// Asked for many times a frame, and found again only once the scene has changed.
    mutable Ref<Canvas> root;
    mutable std::uint64_t rootRevision = 0;
    float planeDistance = 100;  ///< World units in front of the camera.
    bool overrideSorting = false;

    AUTHORED_FIELDS(Canvas, Drawable, mode, camera, planeDistance, overrideSorting);
};

/// The size that a root canvas is laid out for. It is scaled so that all of that fits, and grows to fill the rest.
class CanvasScaler : public Component {
public:
    static constexpr Vector2 standardResolution{1080, 1920};

    /// How much a world camera's size made for a screen of `resolution`'s shape grows so that as much width shows on
    /// the screen: 1 on a screen as wide or wider.
    static float WidthFit(Vector2 resolution = standardResolution);

    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value) { referenceResolution = value; }

private:
    Vector2 referenceResolution = standardResolution;

    AUTHORED_FIELDS(CanvasScaler, Component, referenceResolution);
};

/// Where a ray meets the plane of a transform, in its local space; nothing when that is flat or seen edge-on.
std::optional<Vector2> PierceAt(const Transform& plane, const Ray& ray);

}  // namespace Engine
