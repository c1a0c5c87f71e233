/*
 * Turns a liquid type into its authored colours or icon; a type without an entry is logged by its
 * name, and the call still returns.
 */
#include "puzzle/pipes/pipes_data.h"

namespace {

using Drennick::Pipes::LiquidColorSettings;
using Drennick::Pipes::LiquidType;

void WarnOfMissing(std::string_view what, LiquidType liquid) {
    Log::Warning(fmt::format("<color=red>No {} for this Liquid </color>{}", what, EnumName(liquid)));
}

template <class Value>
Value EntryOrFirst(const OrderedMap<LiquidType, Value>& map, LiquidType liquid, std::string_view what) {
    if (const Value* value = map.Find(liquid)) return *value;
    WarnOfMissing(what, liquid);
    // An empty map has no first entry to read, so a default-made value comes back instead.
    return map.empty() ? Value{} : map.begin()->second;
}

}  // namespace

LiquidColorSettings PipesData::GetPipeLiquidColor(LiquidType liquid) const {
    return EntryOrFirst(liquidPipeColor, liquid, "color");
}

Color PipesData::GetConverterLiquidEffectColor(LiquidType liquid) const {
    return EntryOrFirst(converterLiquidEffectColor, liquid, "converter color");
}

std::shared_ptr<Sprite> PipesData::GetLiquidSpriteByType(LiquidType liquid) const {
    if (!liquidsImages.Contains(liquid)) WarnOfMissing("icon", liquid);
    return liquidsImages.GetOr(liquid);
}
