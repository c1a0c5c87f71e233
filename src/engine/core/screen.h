#pragma once

#include "engine/core/runtime.h"
#include "engine/math/geometry.h"

namespace Engine {

/// The screen's size in pixels, chosen at launch. Its origin is the bottom left corner.
class Screen {
public:
    static int Width() { return Slot<Screen>().width; }
    static int Height() { return Slot<Screen>().height; }
    static Vector2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }

    static void SetSize(int width, int height) {
        Slot<Screen>().width = width;
        Slot<Screen>().height = height;
    }

private:
    int width = 540;
    int height = 960;
};

}  // namespace Engine
