#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float far = 1e9f;

/// Samples of a line of pixels: `count` of them, from pixel `first` on, `step` apart.
struct Samples {
    int first;
    int step;
    int count;
};

struct Parabola {
    int at;
    float height;
    float from;
};

/// Reads the lower envelope of the parabolas that rise from squared distances along one row or column, `stride`
/// apart, at `samples`, and writes each to `out`, `outStride` apart: the squared distance to the nearest pixel of the
/// line, counting the distance that the pixel itself holds. `parabolas` is room for `count` of them.
void SampleEnvelope(const float* line, int count, int stride, Samples samples, float* out, int outStride,
                    std::vector<Parabola>& parabolas) {
    parabolas.resize(count);
    Parabola* const first = parabolas.data();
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
    for (int i = 0; i < samples.count; ++i) {
        const int at = samples.first + i * samples.step;
        while (lowest != last && lowest[1].from < float(at)) ++lowest;
        out[i * outStride] = lowest->height + float((at - lowest->at) * (at - lowest->at));
    }
}

/// The squared distance to the shape, or to its surroundings, at the middle of each square of `shrink` by `shrink`
/// pixels. Columns are swept first, read only on the rows that are sampled; then those rows.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toShape, int shrink) {
    const int width = coverage.width;
    const Samples rows{shrink / 2, shrink, coverage.height / shrink};
    const Samples columns{shrink / 2, shrink, width / shrink};
    std::vector<float> distances(coverage.pixels.size());
    for (size_t i = 0; i < distances.size(); ++i) {
        const float covered = float(toShape ? coverage.pixels[i] : 255 - coverage.pixels[i]) / 255;
        const float gap = std::max(0.f, 0.5f - covered);
        distances[i] = covered == 0 ? far : gap * gap;
    }
    std::vector<Parabola> parabolas;
    std::vector<float> sampledRows(static_cast<size_t>(rows.count) * width);
    for (int x = 0; x < width; ++x) {
        SampleEnvelope(&distances[x], coverage.height, width, rows, &sampledRows[x], width, parabolas);
    }
    std::vector<float> sampled(static_cast<size_t>(rows.count) * columns.count);
    for (int y = 0; y < rows.count; ++y) {
        SampleEnvelope(&sampledRows[y * width], width, 1, columns, &sampled[y * columns.count], 1, parabolas);
    }
    return sampled;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, int spread) {
    const std::vector<float> outside = SquaredDistances(coverage, true, shrink);
    const std::vector<float> inside = SquaredDistances(coverage, false, shrink);
    GreyImage field{coverage.width / shrink, coverage.height / shrink, {}};
    field.pixels.reserve(outside.size());
    for (size_t i = 0; i < outside.size(); ++i) {
        const float depth = (std::sqrt(inside[i]) - std::sqrt(outside[i])) / float(shrink * spread);
        field.pixels.push_back(static_cast<uint8_t>(std::lround(std::clamp(0.5f + depth / 2, 0.f, 1.f) * 255)));
    }
    return field;
}

}  // namespace Engine
