#pragma once

#include "rewards/roulette/roulette_settings.h"

namespace Kestro::Gui {

/// How the wheel looks and turns, and its own source of chance.
class RouletteData : public Asset {
public:
    /// The back colour of segment `index`, the colours repeating; white when there are none.
    Color FindSegmentColor(std::size_t index) const;
    /// Each candidate's chance is its weight, but the first gets one more.
    RouletteSlot GetRandomSpinReward(const std::vector<RouletteSlot>& candidates);

    std::vector<Color> alternationSegmentColors;
    float anglesLimitForSegment = 45;  ///< Degrees of one segment.
    int additionalRoundsForSpin = 5;   ///< Full turns added to every spin.
    float rotateDuration = 5;          ///< Seconds of a spin.
    Curve spinCurve;

private:
    RandomSource randomizer{Random::Source().NextBits()};

    AUTHORED_FIELDS(RouletteData, Asset, alternationSegmentColors, anglesLimitForSegment, additionalRoundsForSpin,
                    rotateDuration, spinCurve);
};

}  // namespace Kestro::Gui
