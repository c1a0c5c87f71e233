#pragma once

#include "engine/render/sprite.h"
#include "framework/assets/asset_link.h"
#include "puzzle/pipes/liquid_type.h"

namespace Drennick::Pipes {

/// The colours of one liquid inside pipes and hoses.
struct LiquidColorSettings {
    Color borderColor;
    bool hasMultipleColors = false;
    Color coreColor;
    std::vector<Color> coreColors;

    AUTHORED_RECORD(LiquidColorSettings, borderColor, hasMultipleColors, coreColor, coreColors);
};

}  // namespace Drennick::Pipes

/// How fast liquids run, and how they look.
class PipesData : public Asset {
public:
    using LiquidType = Drennick::Pipes::LiquidType;
    using LiquidColorSettings = Drennick::Pipes::LiquidColorSettings;

    /// Flow units a second.
    float WaterSpeed() const { return waterSpeed; }
    const std::vector<float>& StartColorValues() const { return startColorValues; }
    const std::vector<float>& EndColorValues() const { return endColorValues; }
    Modules::General::AssetLink& Effect() { return effect; }
    float EffectOffset() const { return effectOffset; }
    Color KeyPipeLiquidEffectColor() const { return keyPipeLiquidEffectColor; }
    const std::vector<std::shared_ptr<Sprite>>& FinalLabels() const { return finalLabels; }

    /// For a liquid without an entry these warn; the first two then give the first entry.
    LiquidColorSettings GetPipeLiquidColor(LiquidType liquid) const;
    Color GetConverterLiquidEffectColor(LiquidType liquid) const;
    std::shared_ptr<Sprite> GetLiquidSpriteByType(LiquidType liquid) const;

private:
    float waterSpeed = 2;
    OrderedMap<LiquidType, LiquidColorSettings> liquidPipeColor;
    OrderedMap<LiquidType, Color> converterLiquidEffectColor;
    Color keyPipeLiquidEffectColor;
    std::vector<float> startColorValues;  ///< Gradient times of the incoming colour in a converter's effect.
    std::vector<float> endColorValues;
    Modules::General::AssetLink effect;
    float effectOffset = 0;
    OrderedMap<LiquidType, std::shared_ptr<Sprite>> liquidsImages;
    std::vector<std::shared_ptr<Sprite>> finalLabels;

    AUTHORED_FIELDS(PipesData, Asset, waterSpeed, liquidPipeColor, converterLiquidEffectColor, keyPipeLiquidEffectColor,
                    startColorValues, endColorValues, effect, effectOffset, liquidsImages, finalLabels);
};
