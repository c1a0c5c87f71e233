#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A one-channel picture.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// Turns coverage into signed distance, `shrink` times smaller: 0.5 is the edge, 0 and 1 lie `spread` output pixels
/// outside and inside of it.
GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, int spread);

}  // namespace Engine
