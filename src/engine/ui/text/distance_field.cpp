#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float far = 1e9f;

/// Replaces squared distances along one row or column by the lower envelope of their parabolas.
void SweepLine(float* line, int count, int stride) {
    struct Parabola {
        int at;
        float height;
        float from;
    };
    std::vector<Parabola> storage(count);
    Parabola* const first = storage.data();
    Parabola* last = first;
    *last = {0, line[0], -far};
    for (int at = 1; at < count; ++at) {
        const float height = line[at * stride];
        if (height >= far) continue;
        const auto crossing = [&] {
            return (height - last->height + float(at * at - last->at * last->at)) / float(2 * (at - last->at));
        };
        while (last != first && crossing() <= last->from) --last;
        const float from = crossing();
        *++last = {at, height, from};
    }
    const Parabola* lowest = first;
    for (int at = 0; at < count; ++at) {
        while (lowest != last && lowest[1].from < float(at)) ++lowest;
        line[at * stride] = lowest->height + float((at - lowest->at) * (at - lowest->at));
    }
}

/// For every pixel, the squared distance to the shape, or to its surroundings.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toShape) {
    std::vector<float> distances(coverage.pixels.size());
    for (size_t i = 0; i < distances.size(); ++i) {
        const float covered = float(toShape ? coverage.pixels[i] : 255 - coverage.pixels[i]) / 255;
        const float gap = std::max(0.f, 0.5f - covered);
        distances[i] = covered == 0 ? far : gap * gap;
    }
    for (int x = 0; x < coverage.width; ++x) SweepLine(&distances[x], coverage.height, coverage.width);
    for (int y = 0; y < coverage.height; ++y) SweepLine(&distances[y * coverage.width], coverage.width, 1);
    return distances;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, int spread) {
    const std::vector<float> outside = SquaredDistances(coverage, true);
    const std::vector<float> inside = SquaredDistances(coverage, false);
    GreyImage field{coverage.width / shrink, coverage.height / shrink, {}};
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const int centre = (y * shrink + shrink / 2) * coverage.width + x * shrink + shrink / 2;
            const float depth = (std::sqrt(inside[centre]) - std::sqrt(outside[centre])) / float(shrink * spread);
            field.pixels.push_back(static_cast<uint8_t>(std::lround(std::clamp(0.5f + depth / 2, 0.f, 1.f) * 255)));
        }
    }
    return field;
}

}  // namespace Engine
