#pragma once

#include "engine/render/command_buffer.h"

namespace Engine {

class Camera;
class Drawable;
class KeptDraws;

/// What one object drew in a frame with one shader's pass.
struct DrawTally {
    std::string object;  ///< Its path; empty for what a camera's commands drew.
    std::string shader;
    std::string pass;
    int triangles = 0;
    int draws = 0;
};

/// What a frame took. Each pass over a mesh counts: its body, its ink and its shadow.
struct DrawStats {
    int triangles = 0;
    int draws = 0;
    /// Of those, the ones that the main camera copied from its picture of what rests.
    int keptTriangles = 0;
    /// Only in a frame drawn after `Drawing::TallyNextFrame()`, in the order first drawn.
    std::optional<std::vector<DrawTally>> tallies;
};

/// The pixels of a frame: RGBA, top row first, with straight alpha.
struct Picture {
    Color At(int x, int y) const;

    Vector2Int size;
    std::vector<std::uint8_t> bytes;
};

/// Draws the frame: `Slot<Drawing>()`. The GL context must outlive the runtime.
class Drawing : public Object {
public:
    Drawing();
    ~Drawing() override;

    /// Draws every camera into a picture of `pixelSize`, the screen's by default. These five need a GL context.
    void DrawFrame(std::optional<Vector2Int> pixelSize = {});
    /// Blackens the window and copies the last frame into the given pixels of it, counted from the bottom left.
    void Present(Vector2Int origin, Vector2Int size);
    /// Waits until the frame has really been drawn, so that it can be timed.
    void Finish();
    Picture ReadFrame();
    void SavePng(const std::filesystem::path& file, bool keepAlpha = false);

    const DrawStats& Stats() const { return stats; }
    /// For finding what a frame costs: the next frame's stats tell it object by object, at some cost in time.
    void TallyNextFrame() { isTallying = true; }
    /// Whether meshes that look alike are drawn in one call, as they are unless told otherwise; for comparing.
    void SetJoinsMeshes(bool value) { joinsMeshes = value; }
    /// Whether the main camera keeps a picture of what rests, and starts each frame from it, as it does unless told
    /// otherwise; for comparing.
    void SetKeepsResting(bool value) { keepsResting = value; }
    /// Saves the next frame that is drawn.
    void CaptureScreenshot(std::filesystem::path file) { screenshotFile = std::move(file); }
    /// For debugging: the main camera draws these on top of its scene, in this frame only.
    CommandBuffer& Immediate() { return immediate; }

    /// What `camera` sees, sorted and batched.
    DrawList Collect(const Camera& camera, Vector2Int pixelSize) const;

private:
    friend class CommandBuffer;
    friend class Drawable;

    struct Bake {
        CommandBuffer commands;
        std::shared_ptr<RenderTexture> target;
        Color clearColor;
    };

    void DrawCamera(const Camera& camera);
    bool KeepsResting(const Camera& camera) const;
    void DrawCommands(const CommandBuffer& commands, DrawList list);
    RenderTexture& LastFrame() const;

    std::map<std::uint64_t, Ref<Drawable>> drawables;
    std::vector<Bake> bakes;
    CommandBuffer immediate;
    std::unique_ptr<RenderTexture> frame;
    std::unique_ptr<KeptDraws> kept;
    std::optional<std::filesystem::path> screenshotFile;
    DrawStats stats;
    bool isTallying = false;
    bool joinsMeshes = true;
    bool keepsResting = true;
};

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Engine
