#pragma once

#include "engine/engine.h"

namespace Engine {

class Program;

/// Draws every pixel of the bound target from a picture of its size, with one triangle over the whole viewport, so
/// that a software renderer shares the pixels out among its threads.
class ScreenPass {
public:
    /// `fragment` reads the picture as `uPicture` and writes `fragColor`.
    explicit ScreenPass(std::string_view fragment);
    ~ScreenPass();

    /// Draws `picture` through the pass over the whole viewport, writing colour alone. Leaves the GL state for a
    /// painter to set.
    void Apply(unsigned picture) const;

private:
    std::unique_ptr<Program> program;
};

/// Copies a picture's colours as they are.
class PictureCopy : public ScreenPass {
public:
    PictureCopy();
};

}  // namespace Engine
