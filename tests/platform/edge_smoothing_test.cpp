#include "engine/render/drawing.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

class EdgeSmoothingTest : public OffscreenContext, public EngineTest {};

TEST_F(EdgeSmoothingTest, ASlantedEdgeComesOutAsARampAndFlatAreasStayAsDrawn) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FFFFFF"}})");
    Spawn(R"({"rotation": [0, 0, 20], "MeshRenderer": {"mesh": {"box": 3, "color": "#000000", "ink": 0, "shine": 0},
              "material": "Materials/ToonNoShadow"}})");
    Slot<Drawing>().DrawFrame();
    const Picture picture = Slot<Drawing>().ReadFrame();

    // Where the box's left side steps from one column to the next, one of the two rows has a pixel between the two
    // colours there: each stair of the slanted edge is smoothed into a ramp.
    const auto edgeAt = [&](int y) {
        int x = 0;
        while (x < 540 && picture.At(x, y).r > 0.5f) ++x;
        return x;
    };
    const auto isRamped = [&](int y, int x) {
        for (int near = x - 2; near <= x + 2; ++near) {
            if (picture.At(near, y).r > 0.1f && picture.At(near, y).r < 0.9f) return true;
        }
        return false;
    };
    int steps = 0;
    for (int y = 450; y < 515; ++y) {
        const int x = edgeAt(y);
        if (edgeAt(y + 1) == x) continue;
        ++steps;
        EXPECT_TRUE(isRamped(y, x) || isRamped(y + 1, edgeAt(y + 1))) << "the step below row " << y;
    }
    EXPECT_GT(steps, 10);
    EXPECT_EQ(picture.At(270, 480).r, 0) << "the middle of the box";
    EXPECT_EQ(picture.At(10, 10).r, 1) << "the background";
}

}  // namespace
