/*
 * Keeps the latest picks in `stack` and draws from the integers that are not in it.
 */
#include "framework/math/stack_randomizer.h"

#include "framework/collections/array_extension.h"

namespace Modules::General {

// Capped so that one candidate is left: 3 integers with a `stackSize` of 5 remember 2 picks.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize) : stackSize(std::min(stackSize, count - 1)) {
    ArrayExtension::InitWith(
        objects, [startValue](int index) { return startValue + index; }, count);
}

int StackRandomizer::GetRandomIndex() {
    copyArray = objects;
    for (int recent : stack) std::erase(copyArray, recent);
    // Reached when `count` was 0.
    if (copyArray.empty()) throw OutOfRangeError("The randomizer has nothing to pick.");

    const int pick = ArrayExtension::RandomObject(copyArray);
    stack.push_back(pick);
    if (std::ssize(stack) > stackSize) stack.erase(stack.begin());
    return pick;
}

}  // namespace Modules::General
