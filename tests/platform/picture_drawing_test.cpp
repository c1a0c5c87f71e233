#include <unistd.h>

#include <fstream>

#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

/// Black and white stripes, one unit wide, starting and ending with black.
std::shared_ptr<Sprite> Stripes(int width, int height) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                                  R"(<rect width="{0}" height="{1}" fill="#FFFFFF"/>)",
                                  width, height);
    for (int x = 0; x < width; x += 2) svg += fmt::format(R"(<rect x="{}" width="1" height="{}"/>)", x, height);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("hosework-stripes-{}.svg", getpid());
    std::ofstream(file) << svg << "</svg>\n";
    auto sprite = std::make_shared<Sprite>(Texture::FromFile(file));
    std::filesystem::remove(file);
    return sprite;
}

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

class PictureDrawingTest : public OffscreenContext, public EngineTest {};

// Every level of detail down to one texel has to be there, or the picture draws black; and each has to keep the mean of
// the one above, or stripes drawn small come out in black and white bands instead of grey. A picture is rasterised to
// 48 pixels at least, and these are drawn 16 wide: one square, and one three times as wide as it is high.
TEST_F(PictureDrawingTest, APictureDrawnFarSmallerThanItsPixelsShowsTheirMean) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FF0000"}})");
    for (const auto& [height, x] : {std::pair{48, -3}, {16, 3}}) {
        const std::shared_ptr<Sprite> sprite = Stripes(48, height);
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

// What is clear is often about to fade in: its picture is rasterised for the size at which it would show, so that the
// frame in which it first appears does not wait for that.
TEST_F(PictureDrawingTest, AClearImageHasItsPictureRasterisedAsIfItWereSeen) {
    Spawn(R"({"Camera": {"cullingMask": ["UI"]}, "children": {"Gui": {"layer": "UI", "rect": {},
              "Canvas": {"camera": "/"}, "children": {
                  "Seen": {"rect": {"size": [300, 300]}, "Image": {}},
                  "Clear": {"rect": {"size": [300, 300]}, "Image": {"color": "#FFFFFF00"}}}}}})");
    std::map<std::string, std::shared_ptr<Texture>> textures;
    for (const std::string name : {"Seen", "Clear"}) {
        const std::shared_ptr<Sprite> sprite = Stripes(48, 48);
        textures[name] = sprite->texture;
        FindObject(name)->GetComponent<Image>()->SetSprite(sprite);
    }
    RunFrames();
    Slot<Drawing>().DrawFrame();

    EXPECT_GE(textures["Clear"]->PixelSize().x, 150) << "300 canvas units are 150 pixels";
    EXPECT_EQ(textures["Clear"]->PixelSize(), textures["Seen"]->PixelSize());
}

// A rasteriser gives its rows top down and its colours apart from their alpha, in one order of channels or another: the
// picture must come out upright, in its own colours, and as clear as it was drawn.
TEST_F(PictureDrawingTest, AColouredPictureDrawsUprightInItsColoursAndItsClearness) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#000000"}})");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("hosework-halves-{}.svg", getpid());
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">)"
                           R"(<rect width="96" height="48" fill="#FF8000"/>)"
                           R"(<rect y="48" width="96" height="48" fill="#0040FF" fill-opacity="0.5"/></svg>)"
                        << '\n';
    const auto sprite = std::make_shared<Sprite>(Texture::FromFile(file));
    std::filesystem::remove(file);
    sprite->pixelsPerUnit = 8;  // 288 pixels of the frame
    Spawn(R"({"SpriteRenderer": {}})")->GetComponent<SpriteRenderer>()->SetSprite(sprite);
    Slot<Drawing>().DrawFrame();
    const Picture picture = Slot<Drawing>().ReadFrame();

    const Color top = picture.At(270, 480 - 72);
    EXPECT_NEAR(top.r, 1, 0.02f);
    EXPECT_NEAR(top.g, 0.5f, 0.02f);
    EXPECT_NEAR(top.b, 0, 0.02f);
    const Color bottom = picture.At(270, 480 + 72);
    EXPECT_NEAR(bottom.r, 0, 0.02f);
    EXPECT_NEAR(bottom.g, 0.125f, 0.02f) << "half clear over black";
    EXPECT_NEAR(bottom.b, 0.5f, 0.02f);
}

}  // namespace
