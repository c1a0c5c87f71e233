#pragma once

#include "engine/engine.h"
#include "puzzle/pipes/liquid_type.h"

namespace Drennick {

/// The colours of free liquid.
class LiquidData : public Asset {
public:
    struct LiquidColorInfo {
        std::vector<Color> baseColors;  ///< Never empty.
        Color lightColor;               ///< Black or clear: a brighter base colour is used.
        float colorVariance = 0;

        AUTHORED_RECORD(LiquidColorInfo, baseColors, lightColor, colorVariance);
    };

    /// Sand levels have colours of their own.
    const LiquidColorInfo& GetLiquidInfo(Pipes::LiquidType type) const;

private:
    OrderedMap<Pipes::LiquidType, LiquidColorInfo> liquidColors;
    OrderedMap<Pipes::LiquidType, LiquidColorInfo> sandLiquidColors;

    AUTHORED_FIELDS(LiquidData, Asset, liquidColors, sandLiquidColors);
};

}  // namespace Drennick
