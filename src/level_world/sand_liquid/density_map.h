#pragma once

#include "engine/engine.h"

namespace Drennick {

/// How much sand there is, from 0 to 1, at each node of a grid; x runs right and y up.
class DensityMap {
public:
    DensityMap() = default;
    DensityMap(int columns, int rows, float value) : columns(columns), rows(rows), values(columns * rows, value) {}

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    float& At(int x, int y) { return values[x * rows + y]; }
    float At(int x, int y) const { return values[x * rows + y]; }

    /// Relative to the grid's centre.
    Vector2 NodePosition(int x, int y, float spacing) const {
        return {(x + 0.5f - columns * 0.5f) * spacing, (y + 0.5f - rows * 0.5f) * spacing};
    }

private:
    int columns = 0;
    int rows = 0;
    std::vector<float> values;
};

}  // namespace Drennick
