/*
 * Looks up the colours of a liquid in one of two tables, chosen by whether the active level is a
 * sand level.
 */
#include "level_world/sand_liquid/liquid_data.h"

#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick {

const LiquidData::LiquidColorInfo& LiquidData::GetLiquidInfo(Pipes::LiquidType type) const {
    const Ref<Kestro::Services::Level>& level =
        Kestro::Services::ServicesHub::Instance()->LevelService()->ActiveLevel();
    const bool isSand = level && level->SpecialMechanicType() == Pipes::SpecialMechanicsType::Sand;
    const auto& colors = isSand ? sandLiquidColors : liquidColors;
    const LiquidColorInfo* info = colors.Find(type);
    // A type missing from the sand table is an error too; the ordinary table is not tried instead.
    if (!info) throw ContentError(fmt::format("The liquid data has no colours for {}", EnumName(type)));
    return *info;
}

}  // namespace Drennick
