#pragma once

#include <span>

#include "engine/engine.h"

namespace Engine {

enum class PixelFormat { Rgba, Alpha };

/// A picture: a PNG, an SVG that is rasterised as large as it is shown, or pixels set by code.
/// Rows run from the bottom up, like texture coordinates. Nothing touches the GPU until it is drawn.
/// A picture from a file lets its decoded pixels go once they are on the GPU, and decodes them again if they are
/// needed; one set by code keeps them, to be changed block by block.
class Texture : public Asset {
public:
    /// Transparent at first. An `Alpha` texture draws as white.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba);
    Texture(const Texture&) = delete;
    ~Texture() override;

    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    /// Of an SVG, as the file states it.
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return size; }
    /// Of the pixels that it holds: of an SVG, as large as it has been rasterised so far.
    Vector2Int PixelSize() const { return pixelSize; }

    /// Writes a block of tightly packed rows. Colours must be multiplied by their alpha.
    void SetPixels(Vector2Int origin, Vector2Int blockSize, std::span<const std::uint8_t> bytes);
    void SetRepeats(bool value);
    /// The decoded pixels held in memory, beside the GPU's copy.
    std::size_t HeldPixelBytes() const { return pixels.size(); }
    bool IsReloadable() const override { return isFromFile; }
    /// Whether the GPU holds a copy.
    bool IsUploaded() const { return handle != 0; }

    /// The numbers in an attribute of an SVG's root element; none when it is absent.
    std::vector<float> SvgNumbers(const std::string& attribute) const;
    /// Says that one unit of an SVG is about to cover this many pixels.
    void RequestScale(float scale) {
        wantedScale = std::max(wantedScale, scale);
        recentScale = std::max(recentScale, scale);
    }
    /// Rasterises an SVG now for the largest scale requested, rather than in the frame that next draws it.
    void Prepare();
    /// A picture from a file that has been drawn much smaller since the last call is rasterised again smaller, and one
    /// that has not been drawn lets go of its pixels, on the GPU too; either is made again when next drawn.
    void ShrinkToUse() override;

    /// Makes it the texture of the active unit.
    virtual void Bind();

protected:
    explicit Texture(Vector2Int size) : size(size) {}

    unsigned handle = 0;

private:
    /// For the log.
    std::string Name() const;
    /// Of the raster, to the SVG's own size, for a wanted scale.
    float NeededScale(float wanted) const;
    void Rasterise();
    void Decode();
    void Upload();

    Vector2Int size;
    Vector2Int pixelSize;
    Vector2Int uploadedSize;  ///< Of the GPU's copy; none while it has none.
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> pixels;
    std::filesystem::path file;  ///< Of a PNG, to decode it again.
    std::string svg;
    float wantedScale = 0;
    float recentScale = 0;  ///< The largest wanted since the last `ShrinkToUse`.
    float rasterScale = 0;
    float largestSide = 0;  ///< Of the raster, in pixels, where an SVG's `data-max-side` sets it below the usual.
    bool repeats = false;
    bool hasMipmaps = false;
    bool isFromFile = false;
    bool isStale = true;  ///< The pixels have changed since the upload.
    bool isSamplingStale = true;
    bool isDrawnSinceShrink = false;
};

/// A texture that a camera or a command buffer draws into, with alpha and depth.
class RenderTexture : public Texture {
public:
    /// With `smoothEdges`, the stair steps along the edges of what is drawn are smoothed away when it is read.
    RenderTexture(int width, int height, bool smoothEdges = false);
    ~RenderTexture() override;

    void Bind() override;
    void BindAsTarget();
    /// Leaves the finished picture bound for reading.
    void BindAsSource();
    /// Puts what is drawn in it, colour, depth and stencil, in place of all that `to`, of the same size, holds, and
    /// leaves `to` bound as the target.
    void CopyTo(RenderTexture& to);

private:
    void Create();

    bool smoothEdges;
    bool isResolved = true;
    unsigned framebuffer = 0;
    unsigned drawnFramebuffer = 0;
    unsigned drawnColor = 0;
    unsigned depth = 0;
};

}  // namespace Engine
