#pragma once

#include "engine/engine.h"
#include "platform/gl_surface.h"
#include "platform/letterbox.h"

namespace Platform {

/// The game's window: it shows the frames, and turns the desktop's events into the phone's. Make it before the runtime.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(Vector2Int screenSize) : surface(GlSurface::Kind::OnDisplay, screenSize), screenSize(screenSize) {}

    /// Runs the runtime's frames, 60 a second, until the window is closed or the process is told to end.
    void Run();

private:
    void Present();

    GlSurface surface;
    Vector2Int screenSize;
};

}  // namespace Platform
