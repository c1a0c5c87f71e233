#include "platform/gl_surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/errors.h"
#include "platform/letterbox.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {
namespace {

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

void ChooseDriver(GlSurface::Kind kind) {
    if (kind == GlSurface::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return;
    }
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
    constexpr int titleBarRoom = 48;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    if (size.x <= usable.w && size.y <= usable.h) return size;
    return Letterbox(size, {usable.w, usable.h - titleBarRoom}).size;
}

}  // namespace

GlSurface::GlSurface(Kind kind, glm::ivec2 size) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler notOurs;  // D-Bus and the GL driver never free what they allocate at start-up.
#endif
    ChooseDriver(kind);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Every camera draws into a picture of its own, with its own depth, which is only copied onto the window.
    for (const auto buffer : {SDL_GL_DEPTH_SIZE, SDL_GL_STENCIL_SIZE}) SDL_GL_SetAttribute(buffer, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::OnDisplay) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        size = FitToDisplay(size);
    }
    window = SDL_CreateWindow("Hosework", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("the window cannot be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
}

GlSurface::~GlSurface() {
#ifdef __SANITIZE_ADDRESS__
    // The runtime is gone by now. Once the driver is unloaded, what its globals hold would look leaked.
    __lsan_do_leak_check();
#endif
    Close();
}

glm::ivec2 GlSurface::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlSurface::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void GlSurface::Swap() {
    SDL_GL_SwapWindow(window);
}

void GlSurface::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void GlSurface::Fail(const char* problem) {
    const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
    Close();
    throw Engine::NotSupportedError(message);
}

}  // namespace Platform
