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

    // Along every row that crosses the box's slanted sides, some pixel lies between the two colours.
    int rampedRows = 0;
    for (int y = 450; y < 515; y += 4) {
        const auto between = [&](int x) { return picture.At(x, y).r > 0.1f && picture.At(x, y).r < 0.9f; };
        int ramps = 0;
        for (int x = 0; x < 540; ++x) ramps += between(x) ? 1 : 0;
        rampedRows += ramps >= 2 ? 1 : 0;
    }
    EXPECT_EQ(rampedRows, 17);
    EXPECT_EQ(picture.At(270, 480).r, 0) << "the middle of the box";
    EXPECT_EQ(picture.At(10, 10).r, 1) << "the background";
}

}  // namespace
