#pragma once

#include "engine/engine.h"

namespace Drennick::Data::MetaShop {

/// Amounts from a minimum to a maximum, both included, a step apart.
class CashRangeRewardData {
public:
    CashRangeRewardData() = default;
    CashRangeRewardData(int min, int max, int step) : cashRange(min, max), cashStep(step) {}

    Vector2Int CashRange() const { return cashRange; }
    int CashStep() const { return cashStep; }
    int Generate() const {
        if (cashStep <= 0) return cashRange.y;
        return cashRange.x + Random::Range(0, (cashRange.y - cashRange.x) / cashStep + 1) * cashStep;
    }

private:
    Vector2Int cashRange{100, 300};
    int cashStep = 10;

    AUTHORED_RECORD(CashRangeRewardData, cashRange, cashStep);
};

/// The value of slot 0, 1 or 2.
template <class T>
const T& OfSlot(int slotIndex, const T& first, const T& second, const T& third) {
    if (slotIndex < 0 || slotIndex > 2) throw OutOfRangeError("slotIndex");
    return slotIndex == 0 ? first : slotIndex == 1 ? second : third;
}

}  // namespace Drennick::Data::MetaShop
