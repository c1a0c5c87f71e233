#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's runtime counts the heap in use itself; its compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

/// Pictures from files, drawn 24 pixels to a unit.
class PictureMemoryTest : public OffscreenContext, public EngineTest {
protected:
    PictureMemoryTest()
        : camera(
              Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FFFFFF"}})")->GetComponent<Camera>()) {
    }

    static Picture Draw() {
        Slot<Drawing>().DrawFrame();
        return Slot<Drawing>().ReadFrame();
    }

    Ref<SpriteRenderer> Show(const std::string& sprite, float size) {
        return Spawn(fmt::format(R"({{"SpriteRenderer": {{"sprite": "{}", "size": [{}, {}]}}}})", sprite, size, size))
            ->GetComponent<SpriteRenderer>();
    }

    Ref<Camera> camera;
};

TEST_F(PictureMemoryTest, APictureFromAFileKeepsNoPixelsOnceDrawnAndDecodesThemAgainToBeChanged) {
    const Ref<SpriteRenderer> shown = Show("Textures/Result/Result_Icons_Pet_Ghost", 8);
    const auto made = std::make_shared<Texture>(4, 4);
    const Picture before = Draw();
    made->Bind();
    const std::shared_ptr<Texture> texture = shown->GetSprite()->texture;
    EXPECT_EQ(texture->HeldPixelBytes(), 0u);
    EXPECT_EQ(made->HeldPixelBytes(), 4u * 4 * 4) << "set by code, to be changed block by block";

    // A black block in the picture's bottom left corner, which is clear; the rest is decoded again from the file.
    std::vector<std::uint8_t> black(32 * 32 * 4, 0);
    for (std::size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;
    texture->SetPixels({0, 0}, {32, 32}, black);
    const Picture after = Draw();
    EXPECT_EQ(texture->HeldPixelBytes(), 0u);
    const Vector3 corner = camera->WorldToScreenPoint({-3.5f, -3.5f, 0});
    const auto [x, y] = std::pair(static_cast<int>(corner.x), 960 - static_cast<int>(corner.y));
    EXPECT_GT(before.At(x, y).r, 0.9f);
    EXPECT_LT(after.At(x, y).r, 0.1f);
    int changed = 0;
    for (int row = 380; row < 580; ++row) {
        for (int column = 170; column < 370; ++column) changed += before.At(column, row) != after.At(column, row);
    }
    EXPECT_GT(changed, 20 * 20);
    EXPECT_LT(changed, 40 * 40) << "only the block";
}

// A white picture goes to the GPU as its alphas alone; changed by code, it is uploaded again with its colours.
TEST_F(PictureMemoryTest, AWhitePictureTakesItsTintAndShowsTheColoursThatCodeGivesIt) {
    const Ref<SpriteRenderer> shown = Show("Sprites/Ui/Glow", 8);
    shown->SetColor({1, 0, 0, 1});
    const Picture tinted = Draw();
    EXPECT_GT(tinted.At(270, 480).r, 0.9f);
    EXPECT_LT(tinted.At(270, 480).g, 0.1f);
    const Vector3 corner = camera->WorldToScreenPoint({-3.5f, -3.5f, 0});
    const auto [x, y] = std::pair(static_cast<int>(corner.x), 960 - static_cast<int>(corner.y));
    EXPECT_GT(tinted.At(x, y).g, 0.9f) << "clear there";

    std::vector<std::uint8_t> black(32 * 32 * 4, 0);
    for (std::size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;
    shown->GetSprite()->texture->SetPixels({0, 0}, {32, 32}, black);
    const Picture changed = Draw();
    EXPECT_LT(changed.At(x, y).g, 0.1f) << "an opaque black block";
    EXPECT_TRUE(changed.At(270, 480) == tinted.At(270, 480));
}

TEST_F(PictureMemoryTest, AnSvgShownLargeOnceAndThenOnlySmallIsRasterisedSmallAgain) {
    const Ref<SpriteRenderer> shown = Show("Sprites/Liquids/Acid", 20);
    Draw();
    const std::shared_ptr<Texture> texture = shown->GetSprite()->texture;
    const int large = texture->PixelSize().x;
    EXPECT_GE(large, 480);

    shown->SetSize({2, 2});
    Draw();
    Assets().UnloadUnused();  // Shown large since the last time, so it stays large.
    Draw();
    EXPECT_EQ(texture->PixelSize().x, large);
    Assets().UnloadUnused();
    const Picture shrunk = Draw();
    EXPECT_LT(texture->PixelSize().x, large / 4);
    EXPECT_GE(texture->PixelSize().x, 48);

    shown->SetSize({20, 20});
    Draw();
    EXPECT_GE(texture->PixelSize().x, large);

    // Drawn small, it looks as one that was never shown large.
    Destroy(shown->GetObject());
    Assets().Unload("Sprites/Liquids/Acid");
    Show("Sprites/Liquids/Acid", 2);
    RunFrames();
    EXPECT_TRUE(Draw().bytes == shrunk.bytes);
}

// The driver's copy of the large raster, some five megabytes, lived on through its smallest levels.
TEST_F(PictureMemoryTest, AnSvgRasterisedAgainSmallerLetsGoOfItsLargerCopyOnTheGpu) {
    // A sanitizer's allocator keeps its own books, and tells the C library's count nothing.
    const auto inUse = [] {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
        malloc_trim(0);
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
    };
    const Ref<SpriteRenderer> shown = Show("Sprites/Liquids/Acid", 40);
    Draw();
    const double large = inUse();
    shown->SetSize({2, 2});
    for (int unload = 0; unload < 2; ++unload) {
        Draw();
        Assets().UnloadUnused();
    }
    Draw();
    ASSERT_LT(shown->GetSprite()->texture->PixelSize().x, 100);
    EXPECT_LT(inUse(), large - 3e6);
}

TEST_F(PictureMemoryTest, APictureNotDrawnSinceTheLastUnloadLetsGoOfItsPixelsHoweverSmallAndDrawsTheSameAgain) {
    const Ref<SpriteRenderer> shown = Show("Sprites/Liquids/Acid", 2);
    const Picture before = Draw();
    const std::shared_ptr<Texture> texture = shown->GetSprite()->texture;
    ASSERT_TRUE(texture->IsUploaded());
    shown->GetObject()->SetActive(false);
    Assets().UnloadUnused();  // Drawn since the texture was made.
    EXPECT_TRUE(texture->IsUploaded());
    Assets().UnloadUnused();
    EXPECT_FALSE(texture->IsUploaded()) << "a small one too";

    // Made ready for a screen that was never shown.
    texture->RequestScale(4);
    texture->Prepare();
    EXPECT_GT(texture->HeldPixelBytes(), 0u);
    Assets().UnloadUnused();
    EXPECT_EQ(texture->HeldPixelBytes(), 0u);

    shown->GetObject()->SetActive(true);
    EXPECT_TRUE(Draw().bytes == before.bytes);
    EXPECT_TRUE(texture->IsUploaded());
}

}  // namespace
