#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Platform {

/// An SDL window with a current OpenGL ES 3.0 context. It must outlive the `Runtime` that draws with it.
class GlSurface {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// A surface on the display shrinks to fit it. Throws when there is no display or no such context.
    GlSurface(Kind kind, glm::ivec2 size);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    /// In the units of pointer events.
    glm::ivec2 Size() const;

    /// Larger than `Size` on a dense display.
    glm::ivec2 PixelSize() const;

    void Swap();

private:
    void Close();
    [[noreturn]] void Fail(const char* problem);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Platform
