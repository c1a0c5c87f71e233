#include <unistd.h>

#include <fstream>

#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

class PictureDrawingTest : public OffscreenContext, public EngineTest {};

/// Black and white stripes, one unit wide, starting and ending with black.
std::string Stripes(int width, int height) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                  R"(<rect width="{0}" height="{1}" fill="#FFFFFF"/>)",
                                  width, height);
    for (int x = 0; x < width; x += 2) svg += fmt::format(R"(<rect x="{}" width="1" height="{}"/>)", x, height);
    return svg + "</svg>\n";
}

// Every level of detail down to one texel has to be there, or the picture draws black; and each has to keep the mean of
// the one above, or stripes drawn small come out in black and white bands instead of grey. A picture is rasterised to
// 48 pixels at least, and these are drawn 16 wide: one square, and one three times as wide as it is high.
TEST_F(PictureDrawingTest, APictureDrawnFarSmallerThanItsPixelsShowsTheirMean) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FF0000"}})");
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (const auto& [height, x] : {std::pair{48, -3}, {16, 3}}) {
        const std::filesystem::path file = folder / fmt::format("hosework-stripes-{}-{}.svg", height, getpid());
        std::ofstream(file) << Stripes(48, height);
        const auto sprite = std::make_shared<Sprite>(Texture::FromFile(file));
        std::filesystem::remove(file);
        sprite->pixelsPerUnit = 72;  // 24 pixels of the frame to a unit
        Spawn(fmt::format(R"({{"position": [{}, 0, 0], "SpriteRenderer": {{}}}})", x))
            ->GetComponent<SpriteRenderer>()
            ->SetSprite(sprite);
    }
    Slot<Drawing>().DrawFrame();
    const Picture picture = Slot<Drawing>().ReadFrame();

    for (const int middle : {270 - 72, 270 + 72}) {
        for (int x = middle - 4; x < middle + 4; ++x) {
            const Color colour = picture.At(x, 480);
            EXPECT_NEAR(colour.r, 0.5f, 0.15f) << "at " << x;
            EXPECT_NEAR(colour.r, colour.g, 0.02f) << "at " << x << ", grey and not the background";
        }
    }
}

}  // namespace
