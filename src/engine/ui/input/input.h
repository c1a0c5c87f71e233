#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/math/geometry.h"

namespace Engine {

// clang-format off
enum class KeyCode {
    None, Backspace, Return, Escape, Space, RightMouse,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
ENUM_NAMES(KeyCode, None, Backspace, Return, Escape, Space, RightMouse,
           A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);
// clang-format on

/// The one pointer and the keyboard, as they are in this frame. Positions are screen pixels from the bottom left.
class Input {
public:
    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();

    static bool IsKeyHeld(KeyCode key);
    static bool KeyWentDown(KeyCode key);
    /// The UTF-8 typed since the last frame.
    static const std::string& TypedText();

    // What the window or a script reports. It takes effect, in order, in the next frame.
    static void FeedPress(Vector2 position);
    static void FeedMove(Vector2 position);
    static void FeedRelease(Vector2 position);
    /// Ends a press without a click, as when the app is left.
    static void FeedCancel();
    static void FeedKey(KeyCode key, bool isDown);
    static void FeedText(std::string_view text);
};

}  // namespace Engine
