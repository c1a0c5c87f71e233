#pragma once

#include "engine/engine.h"

namespace Engine {

class Program;

/// Smooths the stair steps along the edges of a finished picture as it is copied into the bound target. It costs one
/// pass over the picture, where drawing every sample of a multisampled one costs several.
class EdgeSmoothing {
public:
    EdgeSmoothing();
    ~EdgeSmoothing();

    /// Draws `picture`, a texture of the viewport's size, over the whole viewport. Leaves the GL state for a painter to
    /// set.
    void Apply(unsigned picture) const;

private:
    std::unique_ptr<Program> program;
};

}  // namespace Engine
