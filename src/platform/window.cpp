/*
 * Drives the runtime from an SDL event loop. Each pass hands the waiting events to the input or
 * the runtime, runs one frame and sleeps until the next is due. Drawing happens inside the frame,
 * because the presenting method is registered for the runtime's draw phase. In the background no
 * frames run, and the loop waits for events, with a time limit so that it still looks for a quit
 * request.
 */
#include "platform/window.h"

#include <SDL.h>
#include <chrono>
#include <thread>

#include "engine/render/drawing.h"
#include "engine/ui/input/input.h"
#include "platform/launch_clock.h"
#include "platform/phone.h"

namespace Platform {

namespace {

using Clock = std::chrono::steady_clock;

// Letters are mapped by their distance from "a": "c" is 2 further on and gives KeyCode::A + 2, so
// the letters in KeyCode must be consecutive. Keys without a mapping give None.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key - SDLK_a);
    if (key == SDLK_BACKSPACE) return KeyCode::Backspace;
    if (key == SDLK_RETURN) return KeyCode::Return;
    if (key == SDLK_ESCAPE) return KeyCode::Escape;
    return key == SDLK_SPACE ? KeyCode::Space : KeyCode::None;
}

// A touch arrives as the left button too.
void HandleButton(const SDL_MouseButtonEvent& button, const Letterbox& box) {
    const bool isDown = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_RIGHT) Input::FeedKey(KeyCode::RightMouse, isDown);
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vector2 position = box.ToScreen({button.x, button.y});
    isDown ? Input::FeedPress(position) : Input::FeedRelease(position);
}

void HandleWindowChange(Uint8 change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) {
        Input::FeedCancel();
        Runtime::Current().SetInBackground(true);
    }
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        Runtime::Current().SetInBackground(false);
}

// SIGTERM and SIGINT arrive as SDL_QUIT, like closing the window.
void Handle(const SDL_Event& event, const Letterbox& box) {
    switch (event.type) {
        case SDL_QUIT:
            return Runtime::Current().RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindowChange(event.window.event);
        case SDL_MOUSEMOTION:
            return Input::FeedMove(box.ToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event.button, box);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Input::FeedKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
    }
}

}  // namespace

void Window::Run() {
    constexpr std::chrono::nanoseconds frameTime(1'000'000'000 / 60);
    constexpr int idleMilliseconds = 250;
    Runtime& runtime = Runtime::Current();
    Phone::Get().SetBrowser([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    runtime.Phase(FramePhase::Draw).Add(&runtime, [this] { Present(); });

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!runtime.IsQuitRequested()) {
        // With a null event SDL leaves what arrived in the queue, for the loop below to take.
        if (runtime.IsInBackground()) SDL_WaitEventTimeout(nullptr, idleMilliseconds);
        // The letterbox is built anew for each event, since a resize may be among them. It uses
        // the window's size, in which SDL reports the mouse, while Present uses pixels; the two
        // differ on a high-density display.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, Letterbox(screenSize, surface.Size()));
        if (runtime.IsInBackground()) continue;

        const Clock::time_point now = Clock::now();
        runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        // Deadlines advance from the last deadline and not from the present time, so small
        // oversleeps do not add up. After a slow frame the debt is dropped: if the deadline was 0
        // ms and the frame ended at 50 ms, the maximum of 16.7 and 50 is 50, and the next frame
        // starts at once with no burst to catch up.
        nextFrame = std::max(nextFrame + frameTime, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Present() {
    const Letterbox box(screenSize, surface.PixelSize());
    Slot<Drawing>().DrawFrame(box.size);
    Slot<Drawing>().Present(box.origin, box.size);
    surface.Swap();
    NoteFrameShown();
}

}  // namespace Platform
