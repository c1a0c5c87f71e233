/*
 * Keeps the cells row by row in one vector and checks both coordinates on each access.
 */
#pragma once

#include <vector>

#include "engine/engine.h"

namespace Modules::General {

/// A two-dimensional array of a fixed size.
template <class T>
class Grid {
public:
    Grid(int width, int height) : width(width), height(height), cells(static_cast<size_t>(width * height)) {}

    int Width() const { return width; }
    int Height() const { return height; }
    // Passes on what the vector returns: a reference to the cell, or a proxy object when T is
    // bool.
    decltype(auto) At(int x, int y) { return cells[IndexOf(x, y)]; }
    decltype(auto) At(int x, int y) const { return cells[IndexOf(x, y)]; }

private:
    size_t IndexOf(int x, int y) const {
        // Without this test, x = 3 in a grid 3 wide would reach the first cell of the next row.
        if (x < 0 || x >= width || y < 0 || y >= height) throw OutOfRangeError("No such cell in the grid.");
        return static_cast<size_t>(y * width + x);
    }

    int width;
    int height;
    std::vector<T> cells;
};

}  // namespace Modules::General
