/*
 * Draws a frame into an off-screen picture: first the queued bakes, then the cameras with a
 * texture of their own, then those on the screen. For each camera, Collect has the registered
 * drawables fill a draw list, sorts and merges it, and Painter paints it, adding to the frame's
 * shared stats. Present, ReadFrame and SavePng work from the picture that the last DrawFrame left,
 * and throw until there is one.
 */
#include "engine/render/drawing.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/kept_draws.h"
#include "engine/render/gl/painter.h"
#include "engine/render/texture.h"

namespace Engine {

Color Picture::At(int x, int y) const {
    // Four bytes a pixel, row after row: in a picture 10 wide, (2, 1) starts at byte 48. An x past
    // the width reads from the next row rather than throwing.
    const std::size_t at = 4 * static_cast<std::size_t>(y * size.x + x);
    return Color::FromVector(Vector4(bytes.at(at), bytes.at(at + 1), bytes.at(at + 2), bytes.at(at + 3)) / 255.f);
}

Drawing::Drawing() : kept(std::make_unique<KeptDraws>()) {
    // Emptied when a frame begins, not after drawing, so a frame drawn twice shows the commands
    // both times.
    Runtime::Current().Phase(FramePhase::Begin).Add(this, [this] { immediate.Clear(); });
}

Drawing::~Drawing() = default;

void Drawing::DrawFrame(std::optional<Vector2Int> pixelSize) {
    stats = {};
    if (std::exchange(isTallying, false)) stats.tallies.emplace();
    // The queue is emptied before the loop, so each bake is drawn once, and before any camera can
    // sample its target.
    for (const Bake& bake : std::exchange(bakes, {})) {
        bake.target->BindAsTarget();
        Painter::Clear(bake.clearColor, true);
        DrawCommands(bake.commands, DrawList(Matrix4(1), Matrix4(1), bake.target->Size()));
        bake.target->BindAsSource();
    }

    const Vector2Int size = pixelSize.value_or(Screen::Size());
    if (!frame || Vector2Int(frame->Size()) != size) frame = std::make_unique<RenderTexture>(size.x, size.y, true);
    // Textures are drawn first, so that the screen shows what they hold in this frame.
    std::vector<Ref<Camera>> cameras = Camera::All();
    // The partition is stable, so the cameras keep their order within both groups; what it returns
    // is the second group, those without a texture.
    const auto onScreen =
        std::ranges::stable_partition(cameras, [](const Ref<Camera>& camera) { return !!camera->TargetTexture(); });
    // The picture still holds the last frame. A first camera that clears to a solid colour wipes
    // it itself, so only the other cases need this clear.
    if (onScreen.empty() || onScreen.front()->ClearFlags() != CameraClearFlags::SolidColor) {
        frame->BindAsTarget();
        Painter::Clear(Color::Black(), true);
    }
    for (const Ref<Camera>& camera : cameras) DrawCamera(*camera);
    frame->BindAsSource();

    // The request is taken before the file is written, so a save that fails is not tried again in
    // the next frame.
    if (const auto file = std::exchange(screenshotFile, {})) Guarded(this, [&] { SavePng(*file); });
}

void Drawing::DrawCamera(const Camera& camera) {
    RenderTexture& target = camera.TargetTexture() ? *camera.TargetTexture() : *frame;
    const DrawList list = Collect(camera, target.Size());
    // Has the camera's matrices but none of its items, so that command buffers draw from its
    // viewpoint without drawing the scene again.
    const DrawList empty(list.View(), list.Projection(), list.PixelSize());
    target.BindAsTarget();
    if (KeepsResting(camera)) {
        Painter(list, stats, joinsMeshes).Paint(*kept, target, camera.BackgroundColor());
    } else {
        const bool clearsColor = camera.ClearFlags() == CameraClearFlags::SolidColor;
        Painter::Clear(clearsColor ? std::optional(camera.BackgroundColor()) : std::nullopt,
                       camera.ClearFlags() != CameraClearFlags::Nothing);
        for (const std::shared_ptr<CommandBuffer>& buffer : camera.CommandBuffers()) DrawCommands(*buffer, empty);
        Painter(list, stats, joinsMeshes).Paint();
    }
    // Comes after both branches, so that these commands lie over the scene and stay out of the
    // kept picture's painting.
    if (Camera::Main() == &camera) DrawCommands(immediate, empty);
    if (camera.TargetTexture()) target.BindAsSource();
}

// Only the main camera's picture on the screen, which starts from its own clear.
bool Drawing::KeepsResting(const Camera& camera) const {
    // Command buffers rule it out because they are drawn between the clear and the scene, a step
    // that the kept path in DrawCamera does not have.
    return keepsResting && Camera::Main() == &camera && !camera.TargetTexture() &&
           camera.ClearFlags() == CameraClearFlags::SolidColor && camera.CommandBuffers().empty();
}

// The list is taken by value: each buffer fills a copy of its own, and the caller's empty one can
// serve the next.
void Drawing::DrawCommands(const CommandBuffer& commands, DrawList list) {
    Guarded(this, [&] { commands.AddTo(list); });
    Painter(list, stats, joinsMeshes).Paint();
}

DrawList Drawing::Collect(const Camera& camera, Vector2Int pixelSize) const {
    DrawList list(camera.ViewMatrix(), camera.ProjectionMatrix(), pixelSize);
    // The map runs by ascending instance id, so drawables are added in the same order however they
    // were activated.
    for (const auto& entry : drawables) {
        Drawable* drawable = entry.second.Get();
        if (!drawable) continue;
        const SceneObject& object = *drawable->GetObject();
        if (!camera.CullingMask().Contains(object.Layer())) continue;
        Guarded(drawable, [&] {
            list.SetSorting(SortingLayers::ValueOf(drawable->SortingLayerName()), drawable->SortingOrder(),
                            object.RawTransform().Position(), drawable);
            drawable->Draw(list);
        });
    }
    // Merge joins only neighbours, so it needs the final order.
    list.Sort();
    list.Merge();
    return list;
}

RenderTexture& Drawing::LastFrame() const {
    if (!frame) throw InvalidOperationError("No frame has been drawn");
    // Present and ReadFrame rely on this binding, since they name no framebuffer to read from.
    frame->BindAsSource();
    return *frame;
}

void Drawing::Present(Vector2Int origin, Vector2Int size) {
    const Vector2Int source = LastFrame().Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Clears the whole window, so that what lies outside the given rectangle is black.
    Painter::Clear(Color::Black(), false);
    const Vector2Int end = origin + size;
    // At equal sizes pixels are copied one to one; otherwise linear filtering smooths the scaling.
    glBlitFramebuffer(0, 0, source.x, source.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      source == size ? GL_NEAREST : GL_LINEAR);
}

void Drawing::Finish() {
    glFinish();
}

Picture Drawing::ReadFrame() {
    const Vector2Int size = LastFrame().Size();
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(size.x);
    Picture picture{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    std::uint8_t* const bytes = picture.bytes.data();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    // GL hands over the bottom row first, while a Picture starts at the top, so rows are swapped
    // in pairs; the middle one of an odd height stays.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(bytes + row * rowBytes, bytes + (row + 1) * rowBytes, bytes + (size.y - 1 - row) * rowBytes);
    }
    for (std::uint8_t* pixel = bytes; pixel != bytes + rowBytes * size.y; pixel += 4) {
        // Colours come multiplied by alpha and are divided by it here: 64 at alpha 128 becomes 64
        // * 255 / 128 = 127. Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(255, pixel[channel] * 255 / pixel[3]);
    }
    return picture;
}

void Drawing::SavePng(const std::filesystem::path& file, bool keepAlpha) {
    Picture picture = ReadFrame();
    for (std::size_t alpha = 3; !keepAlpha && alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    // The surface borrows the picture's bytes without copying them, so the picture must outlive
    // it; freeing the surface leaves them alone.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(picture.bytes.data(), picture.size.x, picture.size.y, 32,
                                                            4 * picture.size.x, SDL_PIXELFORMAT_RGBA32);
    const bool saved = image && IMG_SavePNG(image, file.c_str()) == 0;
    SDL_FreeSurface(image);
    if (!saved) throw IoError(fmt::format("{} cannot be written ({})", file.string(), IMG_GetError()));
}

}  // namespace Engine
