#pragma once

#include <set>

#include "engine/core/runtime.h"

namespace Engine {

class Camera;
class Canvas;
class LayoutController;

/// Knows the active canvases and layouts, and brings them up to date before each frame is drawn.
class UiSystem : public Object {
public:
    static constexpr int overlayLayer = 31;

    UiSystem();

    /// Draws the overlay layer after every other camera, in pixels. Made on first use.
    Ref<Camera> OverlayCamera();

    std::set<Ref<Canvas>> canvases;
    std::set<Ref<LayoutController>> layouts;

private:
    void UpdateLayout();

    Ref<Camera> overlayCamera;
};

}  // namespace Engine
