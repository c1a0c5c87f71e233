#pragma once

#include <vector>

namespace Modules::General {

/// Picks among consecutive integers at random, never one of the last `stackSize` picks.
class StackRandomizer {
public:
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    StackRandomizer(int startValue, int count, int stackSize);

    int GetRandomIndex();

private:
    int stackSize;
    std::vector<int> objects;
    std::vector<int> stack;      // the latest picks, oldest first
    std::vector<int> copyArray;  // scratch space for the candidates
};

}  // namespace Modules::General
