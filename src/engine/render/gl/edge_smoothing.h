#pragma once

#include "engine/render/gl/screen_pass.h"

namespace Engine {

/// Smooths the stair steps along the edges of a finished picture as it is copied into the bound target. It costs one
/// pass over the picture, where drawing every sample of a multisampled one costs several.
class EdgeSmoothing : public ScreenPass {
public:
    EdgeSmoothing();
};

}  // namespace Engine
