#pragma once

#include <set>

#include "engine/core/runtime.h"

namespace Engine {

class Camera;
class Canvas;
class LayoutController;

/// How often the UI has done its costly work, so that a test or a benchmark can see that it is not done for nothing.
struct UiWorkCounts {
    int layouts = 0;   ///< Arrangements of a layout controller's rectangles.
    int shapings = 0;  ///< Runs of text given to the shaper.
    int meshes = 0;    ///< Graphics whose meshes were built.
};

/// Knows the active canvases and layouts, and brings them up to date before each frame is drawn.
class UiSystem : public Object {
public:
    static constexpr int overlayLayer = 31;

    UiSystem();

    /// Draws the overlay layer after every other camera, in pixels. Made on first use.
    Ref<Camera> OverlayCamera();

    std::set<Ref<Canvas>> canvases;
    std::set<Ref<LayoutController>> layouts;
    UiWorkCounts counts;

private:
    void UpdateLayout();

    Ref<Camera> overlayCamera;
};

}  // namespace Engine
