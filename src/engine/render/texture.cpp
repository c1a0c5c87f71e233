#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/core/frame_costs.h"
#include "engine/render/gl/edge_smoothing.h"
#include "engine/render/gl/screen_pass.h"
#include "engine/render/numbers.h"

namespace Engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float LargestSide = 2048;
constexpr float SmallestSide = 48;
constexpr float Headroom = 1.2f;  // So that a growing picture is not rasterised at every frame.
constexpr float Oversize = 2;     // How much larger than its use a raster may stay: four times the pixels.

/// Takes over a decoded image, and gives its rows bottom up and multiplied by alpha. A burst of rays rasterised for the
/// screen is megabytes large: it is converted only when it is not in the right order of channels already, and the
/// original let go before the copy, so that no more than two of it are alive at once.
std::vector<std::uint8_t> TakePixels(SDL_Surface* decoded, Vector2Int& size) {
    if (!decoded) throw FormatError(fmt::format("the picture cannot be read ({})", IMG_GetError()));
    SurfacePointer image(decoded, SDL_FreeSurface);
    if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image = SurfacePointer(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!image) throw FormatError(SDL_GetError());
    }
    size = {image->w, image->h};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    std::uint8_t* to = pixels.data();
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* from = static_cast<const std::uint8_t*>(image->pixels) + row * image->pitch;
        for (int x = 0; x < image->w; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return pixels;
}

void SetSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// The next level of a mipmap chain, half as large on each side down to one texel: each texel is the mean of the two
/// by two below it, the last row or column standing in for a missing one. Premultiplied colours average correctly.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& level, Vector2Int size, int depth) {
    const Vector2Int halvedSize = glm::max(size / 2, 1);
    std::vector<std::uint8_t> halved(static_cast<std::size_t>(halvedSize.x) * halvedSize.y * depth);
    std::uint8_t* to = halved.data();
    for (int y = 0; y < halvedSize.y; ++y) {
        const std::uint8_t* below = &level[static_cast<std::size_t>(2 * y) * size.x * depth];
        const std::uint8_t* above = &level[static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * size.x * depth];
        for (int x = 0; x < halvedSize.x; ++x) {
            const int left = 2 * x * depth;
            const int right = std::min(2 * x + 1, size.x - 1) * depth;
            for (int channel = 0; channel < depth; ++channel, ++to) {
                *to = static_cast<std::uint8_t>((below[left + channel] + below[right + channel] +
                                                 above[left + channel] + above[right + channel] + 2) /
                                                4);
            }
        }
    }
    return halved;
}

/// Of a picture in premultiplied white, such as a glow or a burst of rays, whose every texel is its alpha four times:
/// the alphas alone, which the GL samples as the same four values, or none when any texel has a colour.
std::vector<std::uint8_t> WhiteAlphas(const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> alphas(pixels.size() / 4);
    for (std::size_t texel = 0; texel < alphas.size(); ++texel) {
        const std::uint8_t* channels = &pixels[texel * 4];
        if (channels[0] != channels[3] || channels[1] != channels[3] || channels[2] != channels[3]) return {};
        alphas[texel] = channels[3];
    }
    return alphas;
}

GLuint CreateColor(Vector2Int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format) : size(width, height), pixelSize(size), format(format) {
    if (width <= 0 || height <= 0) throw ArgumentError("A texture needs a positive size");
    pixels.resize(static_cast<std::size_t>(width) * height * (format == PixelFormat::Rgba ? 4 : 1));
}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    const auto texture = std::make_shared<Texture>(1, 1);
    texture->hasMipmaps = true;
    texture->isFromFile = true;
    if (file.extension() != ".svg") {
        texture->file = file;
        texture->Decode();
        texture->size = texture->pixelSize;
        return texture;
    }
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    texture->svg = text.str();
    // The rasteriser draws whatever a cut-short file holds, so its end is checked here.
    const std::size_t end = texture->svg.find_last_not_of(" \t\r\n");
    if (end == std::string::npos || !std::string_view(texture->svg).substr(0, end + 1).ends_with("</svg>"))
        throw FormatError("the <svg> is cut short: it does not end with </svg>");
    const std::vector<float> width = texture->SvgNumbers("width");
    const std::vector<float> height = texture->SvgNumbers("height");
    const std::vector<float> viewBox = texture->SvgNumbers("viewBox");
    texture->size = viewBox.size() == 4 ? Vector2(viewBox[2], viewBox[3]) : Vector2(0);
    if (!width.empty() && !height.empty()) texture->size = Vector2(width[0], height[0]);
    if (texture->size.x <= 0 || texture->size.y <= 0) throw FormatError("expected an <svg> with a size or a viewBox");
    texture->repeats = !texture->SvgNumbers("data-repeat").empty();
    // A soft picture drawn larger than the screen, such as a burst of rays, looks the same from fewer pixels.
    const std::vector<float> largest = texture->SvgNumbers("data-max-side");
    if (!largest.empty() && largest[0] >= SmallestSide) texture->largestSide = std::min(largest[0], LargestSide);
    return texture;
}

std::vector<float> Texture::SvgNumbers(const std::string& attribute) const {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) return {};
    std::string root = svg.substr(start, svg.find('>', start) - start);
    std::ranges::replace_if(
        root, [](char letter) { return letter == '\n' || letter == '\t'; }, ' ');
    const std::size_t name = root.find(' ' + attribute + '=');
    if (name == std::string::npos) return {};
    const std::size_t value = name + attribute.size() + 3;
    return NumbersIn(root.substr(std::min(value, root.size()), root.find_first_of("\"'", value) - value));
}

void Texture::SetPixels(Vector2Int origin, Vector2Int blockSize, std::span<const std::uint8_t> bytes) {
    if (pixels.empty()) Decode();
    const int depth = format == PixelFormat::Rgba ? 4 : 1;
    const Vector2Int end = origin + blockSize;
    const bool fits =
        std::min({origin.x, origin.y, blockSize.x, blockSize.y}) >= 0 && end.x <= pixelSize.x && end.y <= pixelSize.y;
    if (!fits || std::ssize(bytes) < blockSize.x * blockSize.y * depth) {
        throw OutOfRangeError("The block of pixels does not fit");
    }
    for (int row = 0; row < blockSize.y; ++row) {
        std::copy_n(bytes.begin() + row * blockSize.x * depth, blockSize.x * depth,
                    pixels.begin() + ((origin.y + row) * pixelSize.x + origin.x) * depth);
    }
    isStale = true;
}

void Texture::SetRepeats(bool value) {
    isSamplingStale |= repeats != value;
    repeats = value;
}

std::string Texture::Name() const {
    return AssetPath().empty() ? "a picture" : AssetPath();
}

void Texture::Prepare() {
    if (!svg.empty()) Rasterise();
}

void Texture::Bind() {
    isDrawnSinceShrink = true;
    if (!handle) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    if (!svg.empty()) {
        Rasterise();
    } else if (isStale && pixels.empty()) {
        Decode();
    }
    if (std::exchange(isStale, false)) Upload();
    if (std::exchange(isSamplingStale, false)) {
        SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

float Texture::NeededScale(float wanted) const {
    const float side = static_cast<float>(std::max(size.x, size.y));
    const float largest = largestSide > 0 ? largestSide : LargestSide;
    return std::clamp(wanted > 0 ? wanted : 1, SmallestSide / side, largest / side);
}

// Pictures are rasterised as large as they have ever been drawn. One that is drawn much smaller now, such as an
// announcer that popped in at twice its size and is now a dot on the menu's map of levels, is rasterised again at
// its next drawing; one that has not been drawn at all, however small, lets go of its pixels and of its copy on the
// GPU until it is: a screen seen once, such as the wheel, would otherwise keep every picture of it for good.
void Texture::ShrinkToUse() {
    const float recent = std::exchange(recentScale, 0);
    const bool wasDrawn = std::exchange(isDrawnSinceShrink, false);
    if (!isFromFile) return;
    if (!wasDrawn) {
        if (handle) glDeleteTextures(1, &handle);
        handle = 0;
        uploadedSize = {};
        std::vector<std::uint8_t>().swap(pixels);
        wantedScale = rasterScale = 0;
        isStale = true;
    } else if (!svg.empty() && recent > 0 && rasterScale >= NeededScale(recent) * Oversize) {
        wantedScale = recent;
        rasterScale = 0;
    }
}

void Texture::Rasterise() {
    const float side = static_cast<float>(std::max(size.x, size.y));
    const float largest = largestSide > 0 ? largestSide : LargestSide;
    const float needed = NeededScale(wantedScale);
    if (needed <= rasterScale) return;
    rasterScale = rasterScale > 0 ? std::min(needed * Headroom, largest / side) : needed * 1.01f;
    Decode();
}

/// Makes the pixels of a picture from a file: the PNG's, or the SVG's at the scale reached.
void Texture::Decode() {
    if (!isFromFile) return;
    if (svg.empty()) {
        pixels = TakePixels(IMG_Load(file.c_str()), pixelSize);
        isStale = true;
        return;
    }
    if (rasterScale <= 0) return Rasterise();  // Let go of on the GPU as well: as large as it is next wanted.
    const Vector2Int wanted = glm::ceil(Size() * rasterScale);
    const TimedWork work("rasterising", fmt::format("{} at {}x{}", Name(), wanted.x, wanted.y));
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* decoded = IMG_LoadSizedSVG_RW(stream, wanted.x, wanted.y);
    SDL_RWclose(stream);
    ReadingContent(AssetPath() + ".svg", Reader(), [&] { pixels = TakePixels(decoded, pixelSize); });
    isStale = true;
}

// The mipmaps are made here rather than by the GL: a software renderer would make the frame wait for everything drawn
// so far at each texture's generation, some ten milliseconds however small the picture.
void Texture::Upload() {
    const TimedWork work("uploading", fmt::format("{} {}x{}", Name(), pixelSize.x, pixelSize.y));
    // A white picture from a file goes to the GPU as its alphas alone, in a quarter of the memory, to the same texels.
    const std::vector<std::uint8_t> alphas =
        isFromFile && format == PixelFormat::Rgba ? WhiteAlphas(pixels) : std::vector<std::uint8_t>();
    const bool isAlpha = format == PixelFormat::Alpha || !alphas.empty();
    const std::vector<std::uint8_t>& base = alphas.empty() ? pixels : alphas;
    const auto uploadLevel = [&](int level, Vector2Int levelSize, const std::vector<std::uint8_t>& bytes) {
        glTexImage2D(GL_TEXTURE_2D, level, isAlpha ? GL_R8 : GL_RGBA8, levelSize.x, levelSize.y, 0,
                     isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    };
    // The GL keeps what each level was given until that level is given again, so a picture made smaller, with fewer
    // levels, would keep its larger storage alive through the levels left over: it starts on a new texture instead.
    if (uploadedSize != Vector2Int(0) && uploadedSize != pixelSize) {
        glDeleteTextures(1, &handle);
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
    }
    uploadedSize = pixelSize;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadLevel(0, pixelSize, base);
    if (hasMipmaps) {
        std::vector<std::uint8_t> level;
        Vector2Int levelSize = pixelSize;
        for (int number = 1; levelSize != Vector2Int(1); ++number) {
            level = Halved(number == 1 ? base : level, levelSize, isAlpha ? 1 : 4);
            levelSize = glm::max(levelSize / 2, 1);
            uploadLevel(number, levelSize, level);
        }
    }
    // Set each time, since a picture changed by code may go from its alphas alone to all four channels.
    const std::array<std::pair<GLenum, GLint>, 3> swizzles{
        {{GL_TEXTURE_SWIZZLE_G, GL_GREEN}, {GL_TEXTURE_SWIZZLE_B, GL_BLUE}, {GL_TEXTURE_SWIZZLE_A, GL_ALPHA}}};
    for (const auto& [channel, own] : swizzles) glTexParameteri(GL_TEXTURE_2D, channel, isAlpha ? GL_RED : own);
    isSamplingStale = true;
    // The GPU holds its own copy, with its smaller sizes.
    if (isFromFile) std::vector<std::uint8_t>().swap(pixels);
}

RenderTexture::RenderTexture(int width, int height, bool smoothEdges)
    : Texture(glm::max(Vector2Int(width, height), 1)), smoothEdges(smoothEdges) {}

RenderTexture::~RenderTexture() {
    if (!framebuffer) return;
    for (const GLuint buffer : {framebuffer, drawnFramebuffer}) glDeleteFramebuffers(1, &buffer);
    glDeleteTextures(1, &drawnColor);
    glDeleteRenderbuffers(1, &depth);
}

void RenderTexture::Create() {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    handle = CreateColor(Size());
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    if (smoothEdges) {
        // Drawn into a picture of its own, which is smoothed into this one when it is read.
        drawnColor = CreateColor(Size());
        glGenFramebuffers(1, &drawnFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, drawnFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawnColor, 0);
    }
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void RenderTexture::Bind() {
    if (!framebuffer) Create();
    glBindTexture(GL_TEXTURE_2D, handle);
}

void RenderTexture::BindAsTarget() {
    if (!framebuffer) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, smoothEdges ? drawnFramebuffer : framebuffer);
    glViewport(0, 0, Width(), Height());
    isResolved = !smoothEdges;
}

void RenderTexture::BindAsSource() {
    if (!framebuffer) Create();
    glDisable(GL_SCISSOR_TEST);
    if (!std::exchange(isResolved, true)) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, Width(), Height());
        Slot<EdgeSmoothing>().Apply(drawnColor);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

void RenderTexture::CopyTo(RenderTexture& to) {
    if (!framebuffer) Create();
    to.BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothEdges ? drawnFramebuffer : framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // A software renderer blits on this thread, a row at a time. Depth and stencil go faster together than either
    // alone; the colours are drawn, which its own threads do while this one goes on queueing the frame.
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
    Slot<PictureCopy>().Apply(smoothEdges ? drawnColor : handle);
}

}  // namespace Engine
