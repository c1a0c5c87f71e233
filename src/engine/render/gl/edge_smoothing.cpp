/*
 * Gives ScreenPass a fragment shader that finds edges by brightness and softens them in one pass,
 * blending each pixel with its neighbours along the edge.
 */
#include "engine/render/gl/edge_smoothing.h"

namespace Engine {
namespace {

// The weights add up to one, so blending neither brightens nor darkens an even area. Just below a
// level edge, with north at 1 and the other four at 0, the range of 1 exceeds the 0.125 needed,
// `along` becomes (-0.5, 0) and `d` (0.5, 0): the result is half the centre and a quarter each of
// east and west. Where opposite neighbours match, as around a lone dot, `along` is zero; the 1e-5
// avoids dividing by zero and the pixel stays as it is.
constexpr std::string_view Source = R"(
out vec4 fragColor;
uniform sampler2D uPicture;

const float LeastContrast = 0.05;      // of brightness, below which nothing is smoothed
const float RelativeContrast = 0.125;  // of the brightest of the five pixels

float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }

// A software renderer runs every line for every pixel, branches included, and a fetch costs the same filtered or
// not: the pixel and its four neighbours are read as they are, and the two points on the edge that the pixel is
// blended with are weighed out of them, as a filter would. The two corners that those points also touch lie along the
// edge, where the picture looks as it does at the pixel: the pixel stands in for them, which is exact on a slope of
// one and costs two fetches fewer.
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    // Beyond the picture's border, the border.
    ivec2 low = max(pixel - 1, ivec2(0));
    ivec2 high = min(pixel + 1, textureSize(uPicture, 0) - 1);
    vec4 centre = texelFetch(uPicture, pixel, 0);
    vec4 north = texelFetch(uPicture, ivec2(pixel.x, high.y), 0);
    vec4 south = texelFetch(uPicture, ivec2(pixel.x, low.y), 0);
    vec4 east = texelFetch(uPicture, ivec2(high.x, pixel.y), 0);
    vec4 west = texelFetch(uPicture, ivec2(low.x, pixel.y), 0);
    float m = Luma(centre);
    float n = Luma(north);
    float s = Luma(south);
    float e = Luma(east);
    float w = Luma(west);
    float highest = max(max(max(n, s), max(e, w)), m);
    float range = highest - min(min(min(n, s), min(e, w)), m);
    float isEdge = step(max(LeastContrast, highest * RelativeContrast), range);
    // The way along the edge, square to the way brightness changes; the pixel takes the mean of the two points half a
    // pixel away on it, or stays as it is where there is no edge.
    vec2 along = vec2(s - n, w - e);
    along = along / max(length(along), 1e-5) * 0.5;
    vec2 d = abs(along) * isEdge;
    fragColor = centre * ((1.0 - d.x) * (1.0 - d.y) + d.x * d.y) + (east + west) * (0.5 * d.x * (1.0 - d.y)) +
                (north + south) * (0.5 * (1.0 - d.x) * d.y);
}
)";

}  // namespace

// Source views a string literal, which lives until the program ends, so the view stays valid
// however long the base holds it.
EdgeSmoothing::EdgeSmoothing() : ScreenPass(Source) {}

}  // namespace Engine
