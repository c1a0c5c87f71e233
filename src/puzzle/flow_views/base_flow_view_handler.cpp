/*
 * Holds what the flow views share: a random sound for a fill, and the copying of a liquid's
 * colours into a property block. A derived view passes its own shader property ids for the
 * colours, and calls the base fill when it wants the sound.
 */
#include "puzzle/flow_views/base_flow_view_handler.h"

#include "engine/render/property_block.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "game_services/sound/sounds_service.h"
#include "puzzle/pipes/pipes_data.h"

namespace Drennick::Pipes {
namespace {

const PropertyId ShouldUseMultipleColorsId{"_ShouldUseMultipleColors"};

}  // namespace

void BaseFlowViewHandler::FillPipe(Ref<BaseConnector> /*connector*/, LiquidType /*liquidType*/, float /*duration*/) {
    // An empty list makes the fill silent, and leaves no index to draw from.
    if (soundsList.empty()) return;
    Kestro::Services::ServicesHub::Instance()->Sounds()->Play(soundsList[Random::Index(soundsList.size())]);
}

void BaseFlowViewHandler::SetColors(PropertyBlock& block, LiquidType liquid, PropertyId core, PropertyId border,
                                    PropertyId list) {
    const std::shared_ptr<PipesData> data = Kestro::Services::DataHub::Instance()->PipesData<PipesData>();
    if (!data) return Log::Warning("No pipes data: the liquid keeps the colours it had");
    const LiquidColorSettings colors = data->GetPipeLiquidColor(liquid);
    block.SetColor(core, colors.coreColor);
    block.SetColor(border, colors.borderColor);
    // Without a list the block keeps the array it had. The flag below is written for either case,
    // so a choice made for an earlier liquid does not linger.
    if (!colors.coreColors.empty()) block.SetColorArray(list, colors.coreColors);
    block.SetInt(ShouldUseMultipleColorsId, colors.hasMultipleColors ? 1 : 0);
}

}  // namespace Drennick::Pipes
