/*
 * Hooks into the frame's layout phase to fit the canvases to the screen and then settle the
 * layouts, and makes the overlay camera on demand.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_controller.h"

namespace Engine {

UiSystem::UiSystem() {
    Runtime::Current().Phase(FramePhase::Layout).Add(this, &UiSystem::UpdateLayout);
}

Ref<Camera> UiSystem::OverlayCamera() {
    if (overlayCamera) return overlayCamera;
    const Ref<SceneObject> object = SceneObject::Create("OverlayCamera");
    object->GetTransform()->SetPosition({Screen::Size() / 2.0f, -100});
    overlayCamera = object->AddComponent<Camera>();
    // Half the height, with the camera at the screen's centre, makes one unit one pixel: 540 for a
    // screen 1080 high.
    overlayCamera->SetOrthographicSize(Screen::Size().y / 2);
    overlayCamera->SetDepth(std::numeric_limits<float>::max());
    overlayCamera->SetCullingMask(LayerMask::OfLayer(overlayLayer));
    overlayCamera->SetClearFlags(CameraClearFlags::Depth);
    return overlayCamera;
}

void UiSystem::UpdateLayout() {
    // Walks a copy, so that fitting a canvas may change the set.
    for (const Ref<Canvas>& canvas : std::vector(canvases.begin(), canvases.end())) {
        if (canvas) Guarded(canvas.Get(), [&] { canvas->FitToScreen(); });
    }
    SettleLayouts({layouts.begin(), layouts.end()});
}

}  // namespace Engine
